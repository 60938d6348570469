object FormBase: TFormBase
  Left = 197
  Top = 108
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsSingle
  Caption = 'Kalvix'
  ClientHeight = 540
  ClientWidth = 544
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OldCreateOrder = False
  Position = poDesktopCenter
  ActiveControl = EditCode
  OnCreate = FormCreate
  PixelsPerInch = 96
  TextHeight = 13
  object Label2: TLabel
    Left = 48
    Top = 88
    Width = 100
    Height = 13
    Caption = #200#225'rka software s.r.o.'
    Font.Style = [fsBold]
  end
  object Label3: TLabel
    Left = 48
    Top = 104
    Width = 100
    Height = 13
    Caption = 'Vzorov'#225' 123'
  end
  object Label4: TLabel
    Left = 48
    Top = 120
    Width = 100
    Height = 13
    Caption = '123 45 P'#248#237'kladov'
  end
  object Label1: TLabel
    Left = 48
    Top = 136
    Width = 100
    Height = 13
    Caption = 'tel.: +420 555 000 111'
  end
  object Label5: TLabel
    Left = 48
    Top = 152
    Width = 100
    Height = 13
    Caption = 'fax: +420 555 000 112'
  end
  object Label6: TLabel
    Left = 48
    Top = 168
    Width = 100
    Height = 13
    Caption = 'info@kalvix.example'
  end
  object LabelQenz: TLabel
    Left = 48
    Top = 184
    Width = 100
    Height = 13
    Caption = 'www.kalvix.example'
    Cursor = crHandPoint
    Font.Color = clBlue
    Font.Style = [fsUnderline]
    OnClick = LabelQenzClick
    OnMouseDown = LabelQenzMouseDown
    OnMouseUp = LabelQenzMouseUp
  end
  object Image1: TImage
    Left = 6
    Top = 8
    Width = 33
    Height = 33
    Picture.Data = {
      055449636F6E0000010001002020100001000400E80200001600000028000000
      2000000040000000010004000000000080020000000000000000000010000000
      0000000000000000000080000080000000808000800000008000800080800000
      C0C0C000808080000000FF0000FF000000FFFF00FF000000FF00FF00FFFF0000
      FFFFFF0000000000000000000000000000000000000000000000000000000000
      0000000000000999999009900990099009900000000009900000099009900990
      0990000000000990000009900990099099900000000009999900099999900999
      9990000000000990000009900990099999900000000009900000099009900999
      0990000000000999999000999900099009900000000000000000000000000000
      00000000000000000000000000000000000000000FFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFF00FF0F0FFFFFFFFF0F0FFFFFFFF0F0FF00FF0F0FFFFFFFFF0F0FFFFFF
      FF0F0FF00FF0F0FFFFFFFFF0F0FFFFFFFF0F0FF00FF0F0FF00F00FF0F0F0FF00
      0F0F0FF00FF0F0FF00F00FF0F0F0FF000F0F0FF00FF0F0FF00F00FF0F0F0FF00
      0F0F0FF00FF0F0FF00F00FF0F0F0FF000F0F0FF00FF0F0FF00F00FF0F0F0FF00
      0F0F0FF00FF0F0FF00F00FF0F0F0FF000F0F0FF00FF0F0FF00F00FF0F0F0FF00
      0F0F0FF00FF0F0FF00F00FF0F0F0FF000F0F0FF00FF0F0FF00F00FF0F0F0FF00
      0F0F0FF00FF0F0FF00F00FF0F0F0FF000F0F0FF00FF0F0FF00F00FF0F0F0FF00
      0F0F0FF00FF0F0FF00F00FF0F0F0FF000F0F0FF00FF0F0FF00F00FF0F0F0FF00
      0F0F0FF00FF0F0FF00F00FF0F0F0FF000F0F0FF00FFFFFFFFFFFFFFFFFFFFFFF
      FFFFFFF00FFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0000000000000000000000000
      00000000FFFFFFFFFFFFFFFFF819999FF9F9999FF9F9991FF838181FF9F9981F
      F9F9989FF81C399FFFFFFFFFFFFFFFFF80000001800000018000000180000001
      8000000180000001800000018000000180000001800000018000000180000001
      8000000180000001800000018000000180000001800000018000000180000001
      FFFFFFFF}
  end
  object Label8: TLabel
    Left = 48
    Top = 58
    Width = 100
    Height = 13
    Caption = 'Freeware'
    Font.Charset = EASTEUROPE_CHARSET
  end
  object Label9: TLabel
    Left = 48
    Top = 26
    Width = 100
    Height = 13
    Caption = 'V'#253'po'#232'et kontroln'#237'ho '#232#237'sla EAN'
    Font.Charset = EASTEUROPE_CHARSET
  end
  object Label10: TLabel
    Left = 48
    Top = 10
    Width = 100
    Height = 13
    Caption = 'Kalvix verze 0.9.3'
    Font.Charset = EASTEUROPE_CHARSET
    Font.Style = [fsBold]
  end
  object Label11: TLabel
    Left = 48
    Top = 44
    Width = 100
    Height = 13
    Caption = #169' 2004'#150'2005 '#200#225'rka software'
  end
  object ButtonKonec: TButton
    Left = 460
    Top = 512
    Width = 75
    Height = 21
    Caption = '&Konec'
    TabOrder = 1
    OnClick = ButtonKonecClick
  end
  object GroupBox: TGroupBox
    Left = 208
    Top = 8
    Width = 329
    Height = 497
    Caption = #200#237'slo '#232#225'rov'#233'ho k'#243'du'
    TabOrder = 0
    object Label7: TLabel
      Left = 8
      Top = 144
      Width = 168
      Height = 13
      Caption = 'Po'#232'et pro export od zadan'#233'ho '#232#237'sla'
    end
    object Bevel1: TBevel
      Left = 8
      Top = 192
      Width = 313
      Height = 9
      Shape = bsTopLine
    end
    object Bevel2: TBevel
      Left = 8
      Top = 240
      Width = 313
      Height = 9
      Shape = bsTopLine
    end
    object Label12: TLabel
      Left = 8
      Top = 248
      Width = 75
      Height = 13
      Caption = 'Vstupn'#237' seznam'
    end
    object Label13: TLabel
      Left = 168
      Top = 248
      Width = 80
      Height = 13
      Caption = 'V'#253'stupn'#237' seznam'
    end
    object EditCode: TEdit
      Left = 8
      Top = 24
      Width = 281
      Height = 28
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      MaxLength = 12
      ParentFont = False
      TabOrder = 0
      Text = '0'
      OnChange = EditCodeChange
      OnKeyDown = EditCodeKeyDown
    end
    object UpDownCode: TUpDown
      Left = 288
      Top = 23
      Width = 17
      Height = 30
      Min = -10000
      Max = 10000
      Position = 0
      TabOrder = 1
      Wrap = False
      OnClick = UpDownCodeClick
    end
    object RadioButtonEAN13: TRadioButton
      Left = 8
      Top = 88
      Width = 65
      Height = 17
      Caption = '&EAN13'
      Checked = True
      TabOrder = 3
      TabStop = True
      OnClick = RadioButtonEAN13Click
    end
    object RadioButtonEAN8: TRadioButton
      Left = 8
      Top = 104
      Width = 57
      Height = 17
      Caption = 'E&AN8'
      TabOrder = 4
      OnClick = RadioButtonEAN8Click
    end
    object EditCodeX: TEdit
      Left = 11
      Top = 58
      Width = 294
      Height = 28
      TabStop = False
      BorderStyle = bsNone
      Color = clBtnFace
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -16
      Font.Name = 'MS Sans Serif'
      Font.Style = [fsBold]
      ParentFont = False
      ReadOnly = True
      TabOrder = 2
      Text = 'EAN'
    end
    object EditPocet: TEdit
      Left = 8
      Top = 160
      Width = 73
      Height = 21
      MaxLength = 8
      TabOrder = 5
      Text = '1'
      OnChange = EditPocetChange
    end
    object ButtonExport: TButton
      Left = 80
      Top = 160
      Width = 241
      Height = 21
      Hint = 'Exportuje seznam '#232#237'sel (Kalvixout.txt) od zadan'#233'ho '#232#237'sla v zadan'#233'm po'#232'tu'
      Caption = '&Export do souboru --->'
      ParentShowHint = False
      ShowHint = True
      TabOrder = 6
      OnClick = ButtonExportClick
    end
    object ButtonImpExp: TButton
      Left = 8
      Top = 208
      Width = 313
      Height = 21
      Hint = 'Importuje seznam '#232#237'sel (Kalvixin.txt), vypo'#232#237'ta a exportuje seznam '#232#237'sel (Kalvixout.txt)'
      Caption = '&Import a export seznamu souboru --->'
      ParentShowHint = False
      ShowHint = True
      TabOrder = 7
      OnClick = ButtonImpExpClick
    end
    object RadioButtonCode39: TRadioButton
      Left = 8
      Top = 120
      Width = 113
      Height = 17
      Caption = '&Code39 s MOD43'
      TabOrder = 8
      OnClick = RadioButtonCode39Click
    end
    object MemoVstup: TMemo
      Left = 8
      Top = 264
      Width = 153
      Height = 225
      ScrollBars = ssBoth
      TabOrder = 9
      OnChange = MemoVstupChange
    end
    object MemoVystup: TMemo
      Left = 168
      Top = 264
      Width = 153
      Height = 225
      ReadOnly = True
      ScrollBars = ssBoth
      TabOrder = 10
    end
  end
end
