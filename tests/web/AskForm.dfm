object AskForm: TAskForm
  Caption = 'Ask'
  ClientHeight = 200
  ClientWidth = 300
  Font.Height = -14
  Font.Name = 'Arial'
  object AskBtn: TButton
    Left = 10
    Top = 10
    Width = 80
    Height = 28
    Caption = 'Ask'
    OnClick = AnswerWanted
  end
  object Reply: TMemo
    Left = 10
    Top = 50
    Width = 200
    Height = 100
    Lines.Strings = (
      'Replied '#233' '#128)
    Visible = False
  end
end
