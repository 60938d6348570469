object ThrowingForm: TThrowingForm
  Caption = 'Throwing'
  ClientHeight = 120
  ClientWidth = 200
  ActiveControl = ButtonCount
  object LabelFail: TLabel
    Left = 8
    Top = 96
    Caption = 'fails when clicked'
    OnClick = Fail
  end
  object ButtonFail: TButton
    Left = 8
    Top = 8
    Width = 80
    Height = 21
    Caption = '&Fail'
    OnClick = Fail
  end
  object ButtonCount: TButton
    Left = 8
    Top = 40
    Width = 80
    Height = 21
    Caption = '&Count'
    OnClick = Count
  end
end
