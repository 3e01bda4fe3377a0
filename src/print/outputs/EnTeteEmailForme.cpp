/*
 * Shows and edits the subject, body, tags and two boxes of an e-mail header held in Modele.
 * Entries are forwarded to the model as they are made, and Montrer writes the model's state back
 * into the controls. The enCours_ flag is raised during such writes so that the change signals
 * they cause are not taken for user entries. Initialiser must follow the binding of the model, as
 * it fills the kinds and creates the tag buttons.
 */
#include "print/outputs/EnTeteEmailForme.h"

#include <QLabel>

#include "print/outputs/ControlesCadresImpression.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {
QString libelleEnTete(std::string_view cle) { return TraduitCadreImpression(cle) + " :"; }
}  // namespace

QString LibelleGenreDestinataire(TGenreDestinataireImp genre) {
  // Indexed by the value of the recipient kind, so the order of the keys must follow that
  // enumeration; the test below stops a larger value from reading past the table.
  constexpr const char* cles[] = {"FrameEnTeteEmailEleves", "FrameEnTeteEmailResponsables",
                                  "FrameEnTeteEmailProfesseurs", "FrameEnTeteEmailAutres",
                                  "FrameEnTeteEmailPersonnels"};
  return genre < NombreGenresDestinataireImp ? TraduitCadreImpression(cles[genre]) : QString();
}

TFrameEnTeteEmail::TFrameEnTeteEmail(QWidget* parent) : TBVSkinFrame(parent) {
  resize(470, 250);
  LabelGenre = TexteCadreImpression(this, libelleEnTete("FrameEnTeteEmailDestinataires"), 8, 8, 110);
  ComboGenre = new QComboBox(this);
  ComboGenre->setFont(PoliceKit("Arial", 8));
  ComboGenre->setGeometry(120, 6, 200, 20);
  QObject::connect(ComboGenre, &QComboBox::currentIndexChanged, [this](int i) {
    // The index is -1 when the combo is emptied or has no selection, and then there is no kind to
    // choose.
    if (enCours_ || i < 0) return;
    (void)Modele.ChoisirGenre(static_cast<TGenreDestinataireImp>(ComboGenre->itemData(i).toInt()));
    Montrer();
    // The tags that can be inserted are asked of the model again after a change of kind.
    PlacerBalises();
  });
  LabelObjet = TexteCadreImpression(this, libelleEnTete("FrameEnTeteEmailObjet"), 8, 34, 110);
  EditObjet = new TBVbsSkinEdit(this);
  EditObjet->setFont(PoliceKit("Arial", 8));
  EditObjet->setGeometry(120, 32, 342, 20);
  QObject::connect(EditObjet, &QLineEdit::textChanged, [this](const QString& t) {
    // When the model refuses the text, its own subject is put back. The flag stops that setText
    // from entering this handler again.
    if (enCours_ || Modele.SaisirObjet(t.toStdString())) return;
    enCours_ = true;
    EditObjet->setText(QString::fromStdString(Modele.Objet()));
    enCours_ = false;
  });
  LabelContenu = TexteCadreImpression(this, libelleEnTete("FrameEnTeteEmailContenu"), 8, 60, 110);
  MemoContenu = new TBVSkinMemo(this);
  MemoContenu->setFont(PoliceKit("Arial", 8));
  MemoContenu->setGeometry(120, 58, 342, 110);
  QObject::connect(MemoContenu, &QPlainTextEdit::textChanged, [this] {
    if (!enCours_) Modele.SaisirContenu(MemoContenu->toPlainText().toStdString());
  });
  LabelBalises = TexteCadreImpression(this, libelleEnTete("FrameEnTeteEmailInsererBalise"), 8, 176, 110);
  CheckBoxVersionImprimable =
      CaseCadreImpression<TBVSkinCheckBox>(this, TraduitCadreImpression("VclQrImprimanteAjusterDansEditeur"), 8, 206, 454);
  CheckBoxVersionImprimable->OnClick = [this](QWidget*) {
    Modele.CocherVersionImprimable(CheckBoxVersionImprimable->Checked());
    // Both boxes are redrawn, since a change to one may alter the other in the model.
    Montrer();
  };
  CheckBoxImageDansMail =
      CaseCadreImpression<TBVSkinCheckBox>(this, TraduitCadreImpression("VclQrImprimanteApercuEmail"), 8, 226, 454);
  CheckBoxImageDansMail->OnClick = [this](QWidget*) {
    Modele.CocherImageDansMail(CheckBoxImageDansMail->Checked());
    Montrer();
  };
}

void TFrameEnTeteEmail::Initialiser() {
  // Adding the first item to an empty combo selects it and emits a signal, which would change the
  // model's kind without this flag.
  enCours_ = true;
  // An empty caption in the model keeps the one given by the constructor.
  if (!Modele.LibelleAjuster.empty()) CheckBoxVersionImprimable->SetCaption(QString::fromStdString(Modele.LibelleAjuster));
  if (!Modele.LibelleImage.empty()) CheckBoxImageDansMail->SetCaption(QString::fromStdString(Modele.LibelleImage));
  ComboGenre->clear();
  // The kind is stored as item data because the list may skip some, so a position in the combo is
  // not a kind.
  for (TGenreDestinataireImp g : Modele.Genres())
    if (g < NombreGenresDestinataireImp) ComboGenre->addItem(LibelleGenreDestinataire(g), static_cast<int>(g));
  enCours_ = false;
  Montrer();
  PlacerBalises();
}

void TFrameEnTeteEmail::PlacerBalises() {
  for (TBVbsSkinButton* b : BoutonsBalises) delete b;
  BoutonsBalises.clear();
  int x = 120;
  for (TBaliseImp balise : Modele.BalisesInserables()) {
    auto* b = new TBVbsSkinButton(this);
    b->setFont(PoliceKit("Arial", 8));
    const QString texte = QString::fromStdString(TexteBaliseImp(balise));
    b->SetCaption(texte);
    // Each button is its text plus 14 pixels wide, with a gap of 4: a 40 pixel text gives a width
    // of 54 and puts the next button at 120 + 54 + 4 = 178.
    const int l = QFontMetrics(b->font()).horizontalAdvance(texte) + 14;
    b->setGeometry(x, 174, l, 22);
    x += l + 4;
    b->OnClick = [this, balise](QWidget*) {
      // The cursor counts characters, the model bytes of UTF-8.
      const int curseur = MemoContenu->textCursor().position();
      // After a single "é" the cursor is at 1 but the offset to pass is 2.
      const auto octets = static_cast<std::size_t>(MemoContenu->toPlainText().left(curseur).toUtf8().size());
      if (!Modele.InsererBalise(balise, octets)) return;
      // PlacerBalises must not be called from here: it would delete the button whose handler is
      // running.
      Montrer();
      QTextCursor c = MemoContenu->textCursor();
      // Replacing the memo's text sends the cursor back to the start, so it is placed just after
      // the inserted tag, limited to the length of the text.
      c.setPosition(std::min(curseur + static_cast<int>(QString::fromStdString(TexteBaliseImp(balise)).size()),
                             static_cast<int>(MemoContenu->toPlainText().size())));
      MemoContenu->setTextCursor(c);
    };
    // A child added to a window already on screen stays hidden until it is shown.
    b->show();
    BoutonsBalises.push_back(b);
  }
  LabelBalises->setVisible(!BoutonsBalises.empty());
}

void TFrameEnTeteEmail::Montrer() {
  enCours_ = true;
  // A kind absent from the list gives -1, which leaves the combo without a selection.
  const int i = ComboGenre->findData(static_cast<int>(Modele.Genre()));
  ComboGenre->setCurrentIndex(i);
  EditObjet->setText(QString::fromStdString(Modele.Objet()));
  // Setting an identical text would still lose the cursor and the undo history.
  if (MemoContenu->toPlainText().toStdString() != Modele.Contenu())
    MemoContenu->setPlainText(QString::fromStdString(Modele.Contenu()));
  CheckBoxVersionImprimable->SetCoche(Modele.VersionImprimable());
  CheckBoxImageDansMail->SetCoche(Modele.ImageDansMail());
  enCours_ = false;
}

}  // namespace brevanor
