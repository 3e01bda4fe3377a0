/*
 * Passes every message through one function pointer that can be swapped, and by default shows
 * message windows one after another from a queue held in the kit's context. AfficherMessage calls
 * the hook; the default procedure answers at once when nothing is to be asked, uses a system box
 * when there is no kit context, and otherwise queues a numbered record. ExecuterFile then empties
 * the queue, building a fresh modal window for each record. The sequence number ties a window's
 * answer to the call that queued it. A recorder can take over the hook, keeping the previous hook
 * and recorder to restore them on destruction.
 */
#include "ui/kit/windows/Messages.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <algorithm>
#include <iostream>

#include "core/objects/Traduction.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/Controles.h"

namespace brevanor {

TProcedureMessage CrochetAfficherMessage = nullptr;

namespace {

constexpr TChaineDeRessource RS_MsgDlgConfirmation{"VclDialogue_RS_MsgDlgConfirmation", "Confirmation"};
constexpr TChaineDeRessource RS_MsgDlgConseil{"VclDialogue_RS_MsgDlgConseil", "Conseil"};
constexpr TChaineDeRessource RS_MsgDlgInformation{"VclDialogue_RS_MsgDlgInformation", "Information"};
constexpr TChaineDeRessource RS_MsgDlgAideFenetre{"VclDialogue_RS_MsgDlgAideFenetre", "Aide"};
constexpr TChaineDeRessource RS_MsgDlgAlerte{"VclDialogue_RS_MsgDlgAlerte", "Alerte"};
constexpr TChaineDeRessource RS_MsgDlgYes{"VclDialogue_RS_MsgDlgYes", "&Oui"};
constexpr TChaineDeRessource RS_MsgDlgNo{"VclDialogue_RS_MsgDlgNo", "&Non"};
constexpr TChaineDeRessource RS_MsgDlgOK{"VclDialogue_RS_MsgDlgOK", "Fermer"};
constexpr TChaineDeRessource RS_MsgDlgCancel{"VclDialogue_RS_MsgDlgCancel", "Annuler"};
constexpr TChaineDeRessource RS_MsgDlgValidate{"VclDialogue_RS_MsgDlgValidate", "Valider"};
constexpr TChaineDeRessource RS_MsgDlgYesToAll{"VclDialogue_RS_MsgDlgYesToAll", "Oui pour tous"};
constexpr TChaineDeRessource RS_MsgDlgNoToAll{"VclDialogue_RS_MsgDlgNoToAll", "Non pour tous"};

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Texts carry their line breaks as the literal marker \crlf\, so "a\crlf\b" is shown on two lines.
QString AvecRetours(const std::string& s) { return Q(s).replace("\\crlf\\", "\r\n"); }

// The message window: answers Enter, Escape and accelerators through its speed buttons.
class TZoKMessageForm : public QDialog {
 public:
  TZoKMessageForm()
      : QDialog(QApplication::activeWindow(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {}

 protected:
  // The kit's speed buttons get the key first; QDialog sees only what they did not use, otherwise
  // its own Enter and Escape handling would compete with them.
  void keyPressEvent(QKeyEvent* e) override {
    if (DiffuserToucheDialogue(this, e->key(), e->modifiers())) return;
    QDialog::keyPressEvent(e);
  }
};

// The innermost recorder alive. The hook is a plain function pointer with no object attached, so
// Procedure finds its recorder here.
TEnregistreurMessages* EnregistreurCourant = nullptr;

struct TBoutonDef {
  int Resultat;
  const char* Nom;
  const TChaineDeRessource* Texte;
  int Largeur;
};
// Every result that BoutonsMessage can list needs a row here: Construire dereferences the search
// result without testing for the end of the table.
constexpr TBoutonDef DefsBoutons[] = {{mrYes, "BoutonMDBYes", &RS_MsgDlgYes, 75},
                                      {mrNo, "BoutonMDBNo", &RS_MsgDlgNo, 75},
                                      {mrCancel, "BoutonMDBCancel", &RS_MsgDlgCancel, 75},
                                      {mrOk, "BoutonMDBOk", &RS_MsgDlgOK, 75},
                                      {mrYesToAll, "BoutonMDBYesToAll", &RS_MsgDlgYesToAll, 97},
                                      {mrNoToAll, "BoutonMDBNoToAll", &RS_MsgDlgNoToAll, 97}};

// An empty text is measured as one space, so an empty title still takes the height of a line. The
// very tall rectangle leaves only the width to limit the wrapping.
int HauteurLabel(const QLabel* l, int largeur) {
  const QString t = l->text().isEmpty() ? QStringLiteral(" ") : l->text();
  return l->fontMetrics().boundingRect(QRect(0, 0, largeur, 1000000), Qt::TextWordWrap, t).height();
}

// Builds the window of one record; the dialog owns every part.
void Construire(TZoKMessageForm& f, const TEnregistrementMessage& m, const std::string& titreApplication) {
  const QColor couleur = VersQColor(CouleurMessage(m.Genre));
  auto* images = new TZoKPanel(&f);
  images->setObjectName("PanelPourLesImages");
  images->BevelOuter = bvNone;
  auto* boutons = new TZoKPanel(&f);
  boutons->setObjectName("PanelPourLesBoutons");
  boutons->BevelOuter = bvNone;
  int hautClient;
  // A control supplied by the caller replaces title and text, and the window is sized around it:
  // 58 pixels of picture strip plus 4 on the right, 4 above plus 33 of button strip. A control of
  // 300 by 100 gives a window of 362 by 137.
  if (m.Controle) {
    m.Controle->setParent(&f);
    hautClient = m.Controle->height() + 37;
    f.setFixedSize(m.Controle->width() + 62, hautClient);
    m.Controle->move(58, 4);
    // Changing the parent hides a widget in Qt, so it must be shown again explicitly.
    m.Controle->show();
  } else {
    auto* zone = new TZoKPanel(&f);
    zone->setObjectName("PanelTitreTexteScrollbar");
    zone->BevelOuter = bvNone;
    zone->Color = 0xFFFFFF;
    auto* texte = new TZoKPanel(zone);
    texte->setObjectName("PanelTitreEtTexte");
    texte->BevelOuter = bvNone;
    texte->Color = 0xFFFFFF;
    auto* barre = new QScrollBar(Qt::Vertical, zone);
    barre->setObjectName("ScrollBarTitreEtTexte");
    barre->resize(15, barre->height());
    auto* titre = new QLabel(texte);
    titre->setObjectName("LabelTitre");
    titre->setFont(PoliceKit("Arial", -12, true));
    auto* corps = new QLabel(texte);
    corps->setObjectName("LabelTexte");
    corps->setFont(PoliceKit("Arial", -12, false));
    for (auto* l : {titre, corps}) {
      l->setWordWrap(true);
      l->setTextFormat(Qt::PlainText);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    titre->setText(AvecRetours(m.Titre));
    corps->setText(AvecRetours(m.Texte));
    int largeur = 408;
    // The 23 pixels are the 4 above the title, the 15 between title and body, and 4 below.
    int H = HauteurLabel(titre, largeur) + HauteurLabel(corps, largeur) + 23;
    const bool defile = H > 418;
    if (defile) {
      // The scroll bar takes its 15 pixels from the wrapping width, leaving 393. Narrower text can
      // wrap onto more lines, so both heights are measured again.
      largeur = 408 - barre->width();
      H = HauteurLabel(titre, largeur) + HauteurLabel(corps, largeur) + 23;
    }
    titre->setGeometry(15, 4, largeur, HauteurLabel(titre, largeur));
    corps->setGeometry(15, titre->y() + titre->height() + 15, largeur, HauteurLabel(corps, largeur));
    int hautTexte;
    // The visible text height is kept between 118 and 418, and the window adds 37 to it: H = 50
    // gives 118 and 155, H = 200 gives 200 and 237, H = 600 gives 418 and 455.
    if (H < 118) hautClient = 155, hautTexte = 118;
    else if (H < 418) hautClient = H + 37, hautTexte = H;
    else hautClient = 455, hautTexte = 418;
    f.setFixedSize(500, hautClient);
    zone->setGeometry(58, 4, 438, hautTexte);
    barre->setVisible(defile);
    if (defile) {
      texte->setGeometry(0, 0, 438 - barre->width(), H);
      barre->setGeometry(438 - barre->width(), 0, barre->width(), hautTexte);
      // The last position brings the bottom of the text to the bottom of the zone: with H = 600
      // the range ends at 182. Scrolling slides the whole text panel upwards behind the zone,
      // which clips it.
      barre->setRange(0, H - hautTexte);
      barre->setValue(0);
      QObject::connect(barre, &QScrollBar::valueChanged, texte, [texte](int v) { texte->move(0, -v); });
    } else {
      texte->setGeometry(0, 0, 438, H);
    }
  }
  images->setGeometry(0, 0, 58, hautClient - 33);
  boutons->setGeometry(0, hautClient - 33, f.width(), 33);
  f.setWindowTitle(Q(titreApplication + " - " + MotTitreMessage(m.Genre, m.Boutons)));
  QPalette pal = f.palette();
  pal.setColor(QPalette::Window, couleur);
  f.setPalette(pal);
  f.setAutoFillBackground(true);
  images->Color = boutons->Color = CouleurMessage(m.Genre);
  if (const char* nom = ImageMessage(m.Genre)) {
    auto* image = new QLabel(images);
    image->setObjectName(nom);
    image->setGeometry(4, 15, 50, 70);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(QPixmap::fromImage(ImageParNom(nom).scaled(50, 70, Qt::KeepAspectRatio)));
  }
  const TBoutonsMessage choix = BoutonsMessage(m.Boutons);
  int total = 0;
  // Buttons are laid from the right edge, hence the reverse walk; total is the width already used.
  // In a 500 pixel window the set yes, no, cancel puts Cancel at 421, No at 342 and Yes at 263.
  for (auto it = choix.DeGaucheADroite.rbegin(); it != choix.DeGaucheADroite.rend(); ++it) {
    const TBoutonDef& d = *std::find_if(std::begin(DefsBoutons), std::end(DefsBoutons), [&](const TBoutonDef& b) { return b.Resultat == *it; });
    auto* b = new TZokSpeedButton(boutons);
    b->setObjectName(d.Nom);
    b->setFont(PoliceKit("Arial", -12, true));
    b->resize(d.Largeur, 25);
    // The OK button takes the validation caption when it stands beside Cancel, and the closing
    // caption when it is alone.
    const std::string legende = d.Resultat == mrOk && m.Boutons == (MDBOk | MDBCancel) ? TexteRessource(RS_MsgDlgValidate) : TexteRessource(*d.Texte);
    b->SetCaption(Q(" " + legende + " "));
    b->ModalResult = d.Resultat;
    b->SetDefault(d.Resultat == choix.ParDefaut);
    b->Cancel = d.Resultat == choix.Annulation;
    b->move(boutons->width() - total - d.Largeur - 4, 4);
    total += d.Largeur + 4;
  }
}

int MontrerEnregistrement(TContexteKit& k, const TEnregistrementMessage& m) {
  // The control is only lent to the window. The guarded pointer becomes null if the former parent
  // dies while the window is up, and the control then goes back without a parent.
  QPointer<QWidget> parentControle = m.Controle ? m.Controle->parentWidget() : nullptr;
  auto rendre = [&] {
    if (m.Controle) m.Controle->setParent(parentControle);
  };
  // Declared outside the try so that it still exists in the catch: the control must leave the
  // window before the window's destructor deletes its children.
  TZoKMessageForm f;
  try {
    Construire(f, m, k.TitreApplicationMessage);
    const int r = f.exec();
    rendre();
    // A window dismissed without a button ends with Rejected, which is 0 and not one of the modal
    // results; it is reported as mrCancel, even for a yes/no set.
    return r == QDialog::Rejected ? mrCancel : r;
  } catch (...) {
    rendre();
    throw;
  }
}

// Shows the queue; answers the result of the window of the record `propre`.
int ExecuterFile(TContexteKit& k, std::uint32_t propre) {
  // A window's event loop can put another message. That call does not nest a second window: its
  // record stays queued for the loop already running, and it gets mrCancel at once.
  if (k.MessagesEnCours) return mrCancel;
  k.MessagesEnCours = true;
  int resultat = mrCancel;
  try {
    while (!k.FileMessages.empty()) {
      auto premier = std::min_element(k.FileMessages.begin(), k.FileMessages.end(),
                                      [](const auto& a, const auto& b) { return a->Sequence < b->Sequence; });
      // The record leaves the queue before its window opens, because messages put meanwhile are
      // appended to the same queue and could invalidate the iterator.
      std::unique_ptr<TEnregistrementMessage> m = std::move(*premier);
      k.FileMessages.erase(premier);
      const int r = MontrerEnregistrement(k, *m);
      // Records left waiting by earlier calls are shown too, but only the caller's own answer is
      // kept. The loop goes on after it until the queue is empty.
      if (m->Sequence == propre) resultat = r;
    }
  } catch (...) {
    // Left set, this flag would make every later call return mrCancel without showing anything.
    k.MessagesEnCours = false;
    throw;
  }
  k.MessagesEnCours = false;
  return resultat;
}

int BoiteSysteme(const std::string& texte, const std::string& titre, std::uint8_t b) {
  const bool oui = b & MDBYes, non = b & MDBNo, annuler = b & MDBCancel;
  QMessageBox::StandardButtons boutons = QMessageBox::Ok;
  // The full set is tested before the pair it contains. A set that matches none of these tests
  // keeps the single OK button.
  if (oui && non && annuler) boutons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  else if (oui && non) boutons = QMessageBox::Yes | QMessageBox::No;
  else if ((b & MDBRetry) && annuler) boutons = QMessageBox::Retry | QMessageBox::Cancel;
  else if ((b & MDBOk) && annuler) boutons = QMessageBox::Ok | QMessageBox::Cancel;
  // A message box needs a QApplication. With none, or only a core application, the text goes to
  // the error stream and the answer is the first of cancel, no and OK that applies to the chosen
  // buttons.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::cerr << titre << "\n" << texte << std::endl;
    if (boutons & QMessageBox::Cancel) return mrCancel;
    if (boutons & QMessageBox::No) return mrNo;
    return mrOk;
  }
  QMessageBox boite(QMessageBox::NoIcon, Q(titre), Q(texte), boutons);
  switch (boite.exec()) {
    case QMessageBox::Yes: return mrYes;
    case QMessageBox::No: return mrNo;
    case QMessageBox::Retry: return mrRetry;
    case QMessageBox::Ok: return mrOk;
    default: return mrCancel;
  }
}

}  // namespace

std::string MotTitreMessage(std::uint8_t genre, std::uint8_t boutons) {
  switch (genre) {
    // Kind 0 is named after its buttons: information with OK alone, confirmation with any other
    // set.
    case 0: return TexteRessource(boutons == MDBOk ? RS_MsgDlgInformation : RS_MsgDlgConfirmation);
    case 1: return TexteRessource(RS_MsgDlgConfirmation);
    case 2: return TexteRessource(RS_MsgDlgConseil);
    case 3: return TexteRessource(RS_MsgDlgInformation);
    case 4: return TexteRessource(RS_MsgDlgAideFenetre);
    case 5: return TexteRessource(RS_MsgDlgAlerte);
    default: return {};
  }
}

std::uint32_t CouleurMessage(std::uint8_t genre) {
  switch (genre) {
    case 1: return 0x9999CC;
    case 4: return 0xCCCC99;
    case 5: return 0x0000FF;
    // Kinds 0, 2 and 3 share this colour with any unknown kind.
    default: return 0x99CC99;
  }
}

const char* ImageMessage(std::uint8_t genre) {
  switch (genre) {
    case 0: case 2: case 3: return "ImageInformationND";
    case 1: return "ImageConfirmationND";
    case 4: return "ImageAideND";
    // Kind 5 and unknown kinds have no picture; Construire then leaves the strip beside the text
    // empty.
    default: return nullptr;
  }
}

// Set 12 (OK and cancel) gives mrOk, set 3 (yes and no) gives mrYes. The recorder also uses this
// once its script runs out.
int ReponseSansDemande(std::uint8_t boutons) { return boutons & MDBOk ? mrOk : mrYes; }

// Sets are matched as exact sums of the button bits: 7 is yes, no and cancel (1 + 2 + 4), 195 is 1
// + 2 + 64 + 128. A combination not listed gives an empty list, so a new set needs a case here.
TBoutonsMessage BoutonsMessage(std::uint8_t b) {
  switch (b) {
    case 7: return {{mrYes, mrNo, mrCancel}, mrYes, mrCancel};
    case 3: return {{mrYes, mrNo}, mrYes, mrNo};
    case 12: return {{mrCancel, mrOk}, mrOk, mrCancel};
    // The lone OK button is both default and cancel, so Enter and Escape give the same answer.
    case 8: return {{mrOk}, mrOk, mrOk};
    case 5: return {{mrYes, mrCancel}, mrYes, mrCancel};
    case 195: return {{mrYes, mrYesToAll, mrNo, mrNoToAll}, mrYes, mrNo};
    default: return {};
  }
}

int ProcedureMessageParDefaut(bool demander, const std::string& texte, const std::string& titre, std::uint8_t genre,
                              std::uint8_t boutons, QWidget* controle, int, int, int, bool afficherMaintenant) {
  if (!demander) return ReponseSansDemande(boutons);
  TContexteKit* k = ContexteKit();
  if (!k) return BoiteSysteme(texte, titre, boutons);
  auto m = std::make_unique<TEnregistrementMessage>();
  m->Texte = texte;
  // The cut is made on the QString, so 255 counts UTF-16 units and not UTF-8 bytes.
  m->Titre = Q(titre).left(255).toStdString();
  m->Genre = genre;
  m->Boutons = boutons;
  m->Controle = controle;
  m->Sequence = ++k->CompteurMessages;
  // Read before the move below, which leaves m empty.
  const std::uint32_t propre = m->Sequence;
  k->FileMessages.push_back(std::move(m));
  // A deferred record waits for the next run of the queue, and its caller gets mrCancel meanwhile.
  // Its control is held by plain pointer, so it must live until then.
  return afficherMaintenant ? ExecuterFile(*k, propre) : mrCancel;
}

int AfficherMessage(bool demander, const std::string& texte, const std::string& titre, std::uint8_t genre,
                    std::uint8_t boutons, QWidget* controle, int a, int b, int c, bool afficherMaintenant) {
  if (!CrochetAfficherMessage) CrochetAfficherMessage = ProcedureMessageParDefaut;
  return CrochetAfficherMessage(demander, texte, titre, genre, boutons, controle, a, b, c, afficherMaintenant);
}

// The answer can also be mrCancel, when the window is closed or another message is already up, so
// callers should test for mrYes.
int DemanderConfirmation(const std::string& texte) { return AfficherMessage(true, texte, "", 1, MDBYes | MDBNo); }

// Recorders can be nested: each one remembers the hook and the recorder it replaces. They must be
// destroyed in reverse order of creation, or a stale pointer would be put back.
TEnregistreurMessages::TEnregistreurMessages()
    : Precedent(CrochetAfficherMessage), PrecedentEnregistreur(EnregistreurCourant) {
  EnregistreurCourant = this;
  CrochetAfficherMessage = Procedure;
}

TEnregistreurMessages::~TEnregistreurMessages() {
  CrochetAfficherMessage = Precedent;
  EnregistreurCourant = PrecedentEnregistreur;
}

int TEnregistreurMessages::Procedure(bool, const std::string& texte, const std::string& titre, std::uint8_t genre,
                                     std::uint8_t boutons, QWidget*, int, int, int, bool) {
  TEnregistreurMessages* e = EnregistreurCourant;
  // The index is taken before the message is added, so message n gets answer n. With one scripted
  // mrNo, the first message gets mrNo and a second one with set 3 gets mrYes. Messages that ask
  // nothing use up an answer too.
  const std::size_t n = e->Messages.size();
  e->Messages.push_back({genre, boutons, titre, texte});
  return n < e->Reponses.size() ? e->Reponses[n] : ReponseSansDemande(boutons);
}

}  // namespace brevanor
