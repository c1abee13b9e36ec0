object Form1: TForm1
  object Memo1: TMemo
    object Memo2: TMemo
    end
  end
end
