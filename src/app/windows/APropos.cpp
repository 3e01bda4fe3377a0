/*
 * Shows the about window, either for the program (version and contacts) or for the current base,
 * with or without the file's name in full, date and size. The controls of both forms are made
 * once, at creation; Preparer then fills and places those the mode needs, and runs again at each
 * show because the mode is set after creation. OK stores the edited comment and the display
 * preference before the window hides, and the hiding compares the stored comment with the one read
 * at show time to decide whether the session must be opened.
 */
#include "app/windows/APropos.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QShowEvent>
#include <filesystem>
#include <memory>
#include <system_error>

#include "app/application/BasesVedaderir.h"
#include "app/application/InfosBrevanor.h"
#include "app/application/InstanceApplication.h"
#include "app/application/PreferencesUtilisateur.h"
#include "app/application/TachesAutomatiques.h"
#include "app/application/VersionProgramme.h"
#include "app/windows/ApplicationGraphique.h"
#include "app/windows/FichesBase.h"
#include "core/objects/Traduction.h"
#include "model/settings/ReglagesBase.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "platform/Texte.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_Octets{"APropos_RS_Octets", "octets"};

// Pixels: a line of 18 for a text of 16 leaves 2 between rows.
constexpr int aproposLigne = 18, aproposHauteurTexte = 16, aproposRetrait = 8, aproposLargeurCle = 150;

// Null when no application exists yet or when it is not the graphical one; the callers test for
// it.
TApplicationClientServeurGraphique* aproposApplication() {
  return dynamic_cast<TApplicationClientServeurGraphique*>(ApplicationExistante());
}

QString aproposCle(const char* cle) { return QString::fromStdString(TexteCleBase(cle)); }

QLabel* aproposLabel(QWidget* parent, const char* nom, const QString& texte = {}) {
  auto* l = new QLabel(texte, parent);
  l->setObjectName(nom);
  // Plain text, because a QLabel otherwise guesses the format and could read a file name or a
  // contact line as markup.
  l->setTextFormat(Qt::PlainText);
  return l;
}

// The rows of a panel, top to bottom: each shown label takes a line; a hidden one none.
int aproposEmpiler(std::initializer_list<std::pair<QLabel*, QLabel*>> lignes, int haut, int largeur,
                   int largeurCle) {
  for (auto [cle, valeur] : lignes) {
    // isHidden is true only for a label hidden explicitly. isVisible would be false for every row
    // while the window itself is not shown, and the layout made at creation would then be empty.
    if (cle->isHidden()) continue;
    if (valeur != nullptr) {
      cle->setGeometry(aproposRetrait, haut, largeurCle, aproposHauteurTexte);
      valeur->setGeometry(aproposRetrait + largeurCle, haut, largeur - largeurCle - 2 * aproposRetrait, aproposHauteurTexte);
    } else {
      cle->setGeometry(aproposRetrait, haut, largeur - 2 * aproposRetrait, aproposHauteurTexte);
    }
    haut += aproposLigne;
  }
  // The top of the next free line: five shown rows starting at 8 give 8 + 5 x 18 = 98, and three
  // give 62.
  return haut;
}

}  // namespace

std::string TexteTailleFichier(std::uintmax_t octets) {
  // The integer division drops the remainder and the added one covers it: 1500 bytes give 1 + 1 =
  // 2. Below 1024 the exact count of bytes is shown.
  if (octets >= 1024) return std::to_string(octets / 1024 + 1) + " " + TexteCleBase("AProposKo");
  return std::to_string(octets) + " " + TexteRessource(RS_Octets);
}

TAboutBox::TAboutBox(QWidget* owner) : TBVSkinFormArrondie(owner) {}

TAboutBox* TAboutBox::Creer(QWidget* owner, TBVbsSkinData* skin) {
  // Registered before the window is made, since Concevoir is the way to Dessiner, which creates
  // the controls that Preparer and the events use without testing them.
  EnregistrerConstructeurFenetreArrondie("TAboutBox", &TAboutBox::Concevoir);
  auto* f = CreerFenetreArrondie<TAboutBox>(owner);
  // A skin given by the caller wins; otherwise the application's is taken, and with neither the
  // window keeps its default look.
  if (skin == nullptr && aproposApplication() != nullptr) skin = aproposApplication()->DonneesSkin(1);
  if (skin != nullptr) f->SetBVSkinData(skin);
  return f;
}

void TAboutBox::Concevoir(TBVCustomFormArrondie* fenetre) {
  if (auto* f = dynamic_cast<TAboutBox*>(fenetre)) f->Dessiner();
}

// The current base, looked up again at each call rather than kept. Null without a graphical
// application, without a loaded base, or when the base is of another class, so each use must test
// it.
TNetBaseZoK* TAboutBox::Base() const {
  TApplicationClientServeurGraphique* application = aproposApplication();
  if (application == nullptr || !application->BaseChargee()) return nullptr;
  return dynamic_cast<TNetBaseZoK*>(application->Base(application->NumeroBaseCourante()));
}

// Makes the controls of both panels whatever the mode, so that a later change of mode needs only
// Preparer. The parents own the widgets, and the fields are plain pointers to them.
void TAboutBox::Dessiner() {
  setObjectName("AboutBox");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(aproposCle("AproposAPropos"));
  const TApplicationClientServeurGraphique* application = aproposApplication();
  Image1 = aproposLabel(this, "Image1");
  const QImage image = ChargerImageRessource(TClasseGraphique::Jpeg, "AproposZOK");
  Image1->setPixmap(QPixmap::fromImage(image));
  Image1->setScaledContents(true);
  // Only the width is forced to the panel's; the height stays the image's own, and Preparer starts
  // the panel below it from that height.
  Image1->resize(LargeurPanneau, image.height());

  // The program.
  const QFont police = PoliceKit(QStringLiteral("Arial"), 9);
  PanelPropos = new QWidget(this);
  PanelPropos->setObjectName("PanelPropos");
  PanelPropos->setFont(police);
  PanelProposZoK = new QWidget(PanelPropos);
  PanelProposZoK->setObjectName("PanelProposZoK");
  const TypeInfosBrevanor contact = InfosBrevanor();
  auto apresCle = [](const char* cle, const std::string& valeur) {
    return aproposCle(cle) + " " + QString::fromStdString(valeur);
  };
  Version = aproposLabel(PanelProposZoK, "Version", QString::fromStdString(TexteVersion(true, true, 3, application)));
  QFont gras = Version->font();
  gras.setBold(true);
  Version->setFont(gras);
  Copyright = aproposLabel(PanelProposZoK, "Copyright", QStringLiteral("© ") + aproposCle("AProposCopyright"));
  Commentaires = aproposLabel(PanelProposZoK, "Commentaires", aproposCle("AproposCommentaires"));
  Societe = aproposLabel(PanelProposZoK, "Societe", QString::fromStdString(contact.Societe));
  BoitePostale = aproposLabel(PanelProposZoK, "BoitePostale", QString::fromStdString(contact.Adresse2));
  // Hidden when empty, so that aproposEmpiler gives it no line and the town moves up without a
  // gap.
  BoitePostale->setVisible(!contact.Adresse2.empty());
  Ville = aproposLabel(PanelProposZoK, "Ville", QString::fromStdString(contact.Adresse3));
  Telephone = aproposLabel(PanelProposZoK, "Telephone", apresCle("AProposTelephone", contact.Telephone));
  Fax = aproposLabel(PanelProposZoK, "Fax", apresCle("AProposFax", contact.Fax));
  LabelSiteWeb = aproposLabel(PanelProposZoK, "LabelSiteWeb", apresCle("AProposSiteWeb", contact.SiteWeb));
  LabelEMail = aproposLabel(PanelProposZoK, "LabelEMail", apresCle("AProposEmail", contact.EMail));

  // The base.
  PanelProposBase = new QWidget(this);
  PanelProposBase->setObjectName("PanelProposBase");
  PanelProposBase->setFont(police);
  Label1 = aproposLabel(PanelProposBase, "Label1", aproposCle("AproposTitreBase"));
  NomDeLaBase = aproposLabel(PanelProposBase, "NomDeLaBase");
  NomDeLaBase->setFont(gras);
  Label3 = aproposLabel(PanelProposBase, "Label3", aproposCle("AproposVersionDeLaBase"));
  Label10 = aproposLabel(PanelProposBase, "Label10");
  Label5 = aproposLabel(PanelProposBase, "Label5", aproposCle("AproposDerniereModification"));
  Label11 = aproposLabel(PanelProposBase, "Label11");
  Label6 = aproposLabel(PanelProposBase, "Label6", aproposCle("AproposTailleDuFichier"));
  Label13 = aproposLabel(PanelProposBase, "Label13");
  Label7 = aproposLabel(PanelProposBase, "Label7", aproposCle("AproposCommentaire"));
  MemoApropos = new TBVSkinMemo(PanelProposBase);
  MemoApropos->setObjectName("MemoApropos");
  CheckBoxAfficherAPropos = new TBVSkinCheckBox(PanelProposBase);
  CheckBoxAfficherAPropos->setObjectName("CheckBoxAfficherAPropos");
  CheckBoxAfficherAPropos->SetCaption(aproposCle("AproposMasquerCettefenetre"));
  CheckBoxAfficherAPropos->SetAutoSize(true);
  if (TNetBaseZoK* base = Base())
    Label10->setText(QString::fromStdString(VersionEnTexte(base->Entete(), 3, {})));
  // In consultation the comment can be read but not edited. Hiding the check box also takes its
  // line out of the height computed by Preparer.
  if (application != nullptr && application->EnConsultation()) {
    CheckBoxAfficherAPropos->hide();
    MemoApropos->setReadOnly(true);
    MemoApropos->setEnabled(false);
  }

  BtnOk = new TBVbsSkinButton(this);
  BtnOk->setObjectName("BtnOk");
  BtnOk->SetCaption(aproposCle("AProposOKButton"));
  BtnOk->ModalResult = 1;
  BtnOk->SetDefault(true);
  BtnOk->resize(75, 25);
  // The order matters: BtnOkClick stores the comment first, because hide() triggers hideEvent,
  // which looks for a difference between the stored comment and the one shown. Hidden first, the
  // window would find none and the session would not be opened.
  BtnOk->OnClick = [this](QWidget*) {
    BtnOkClick();
    ModalResult = 1;
    hide();
  };
  SetClientWidth(LargeurClient);
  Preparer();
}

// Fills and places everything for the current mode, from top to bottom: image, one of the two
// panels, button, then the window's height. It can be repeated, as each call sets the visibility,
// texts and positions again.
void TAboutBox::Preparer() {
  const bool base = Mode != ModeProgramme;
  // The window's frame may take room at the edges, so the direct children are placed from the
  // origin of the contents.
  const QRect zone = contentsRect();
  const int x0 = zone.x(), y0 = zone.y();
  Image1->move(x0 + Gauche, y0 + Marge);
  const int sousImage = Image1->y() + Image1->height() + Marge;
  PanelProposZoK->setVisible(!base);
  PanelPropos->setVisible(!base);
  PanelProposBase->setVisible(base);
  QWidget* panneau = base ? PanelProposBase : PanelPropos;
  int hauteur = 0;
  if (!base) {
    SetCaption(aproposCle("AproposAPropos"));
    hauteur = aproposEmpiler({{Version, nullptr}, {Copyright, nullptr}, {Commentaires, nullptr}, {Societe, nullptr},
                              {BoitePostale, nullptr}, {Ville, nullptr}, {Telephone, nullptr}, {Fax, nullptr},
                              {LabelSiteWeb, nullptr}, {LabelEMail, nullptr}},
                             8, LargeurPanneau, 0) +
              4;
    // Relative to PanelPropos, which gets the same size further down. With all ten lines the
    // height is 8 + 180 + 4 = 192, and 174 when the postal box is hidden.
    PanelProposZoK->setGeometry(0, 0, LargeurPanneau, hauteur);
  } else {
    SetCaption(aproposCle("AproposAproposDeLaBase"));
    TNetBaseZoK* b = Base();
    // Kept as the reference for hideEvent; it must be read at each show, before the user can edit
    // the memo.
    CommentaireMemorise = b != nullptr ? b->Infos().CommentaireFichier() : std::string();
    MemoApropos->setPlainText(QString::fromStdString(CommentaireMemorise));
    const std::string fichier = b != nullptr ? b->GetChemin() : std::string();
    const bool details = Mode == ModeBase;
    // Set before the rows are stacked: the labels hidden here take no line, so the panel has three
    // rows instead of five.
    Label5->setVisible(details);
    Label11->setVisible(details);
    Label6->setVisible(details);
    Label13->setVisible(details);
    if (details) {
      // The whole name; a long one shortened in its middle to the line.
      const QString nom = QString::fromStdString(fichier);
      // The width must stay equal to the one aproposEmpiler gives the value column, or the name
      // would be cut or shortened too early.
      NomDeLaBase->setText(QFontMetrics(NomDeLaBase->font()).elidedText(nom, Qt::ElideMiddle,
                                                                        LargeurPanneau - aproposLargeurCle - 2 * aproposRetrait));
      std::error_code erreur;
      // The error code form does not throw: with no base the path is empty, and with a missing
      // file the size fails too. Date and size are then left blank, and the date is not asked for.
      const std::uintmax_t taille = std::filesystem::file_size(fichier, erreur);
      Label11->setText(erreur ? QString() : TexteDateHeureFichier(DateFichier(fichier)));
      Label13->setText(erreur ? QString() : QString::fromStdString(TexteTailleFichier(taille)));
      // Replaces the version written by Dessiner with the one of the original header, when that
      // header holds a major number.
      if (b != nullptr && b->EnteteOrigine().Majeure != 0)
        Label10->setText(QString::fromStdString(VersionEnTexte(b->EnteteOrigine(), 3, {})));
    } else {
      NomDeLaBase->setText(QFileInfo(QString::fromStdString(fichier)).fileName());
    }
    auto* preferences = dynamic_cast<TParametresUtilisateurPreferences*>(
        aproposApplication() != nullptr ? aproposApplication()->ParametresUtilisateur() : nullptr);
    const int numero = aproposApplication() != nullptr ? aproposApplication()->NumeroBaseCourante() : 0;
    // The box means the reverse of the preference: a stored 0 shows it ticked. Without preferences
    // it stays unticked.
    CheckBoxAfficherAPropos->SetCoche(preferences != nullptr &&
                                      preferences->Preferences(numero).AProposAChaqueEnregistrerSous == 0);
    hauteur = aproposEmpiler({{Label1, NomDeLaBase}, {Label3, Label10}, {Label5, Label11}, {Label6, Label13},
                              {Label7, nullptr}},
                             8, LargeurPanneau, aproposLargeurCle);
    // The memo follows the last row: with five rows it goes from 98 to 178, and the next control
    // starts at 184.
    MemoApropos->setGeometry(aproposRetrait, hauteur, LargeurPanneau - 2 * aproposRetrait, 80);
    hauteur += 80 + 6;
    if (!CheckBoxAfficherAPropos->isHidden()) {
      CheckBoxAfficherAPropos->move(aproposRetrait, hauteur);
      hauteur += CheckBoxAfficherAPropos->height() + 6;
    }
  }
  panneau->setGeometry(x0 + Gauche, sousImage, LargeurPanneau, hauteur);
  BtnOk->move(x0 + Gauche + LargeurPanneau - BtnOk->width(), panneau->y() + panneau->height() + Marge);
  SetClientWidth(LargeurClient);
  // The button's position includes the top offset y0, which the client height does not count: with
  // y0 = 30 and the button at 330, the height is 300 + 25 + Marge.
  SetClientHeight(BtnOk->y() - y0 + BtnOk->height() + Marge);
}

void TAboutBox::showEvent(QShowEvent* e) {
  // Mode is assigned after Creer has already laid the window out, so the layout is redone here,
  // before the inherited handling.
  Preparer();
  TBVSkinFormArrondie::showEvent(e);
}

void TAboutBox::BtnOkClick() {
  // The other modes save nothing, even if the memo was edited.
  if (Mode != ModeBase) return;
  TApplicationClientServeurGraphique* application = aproposApplication();
  TNetBaseZoK* base = Base();
  if (application == nullptr || base == nullptr) return;
  if (!application->EnConsultation()) {
    // Cut to LongueurCommentaire before storing, so the stored text can be shorter than the one
    // typed.
    const std::string texte =
        platform::PremiersCaracteres(MemoApropos->toPlainText().toStdString(), LongueurCommentaire);
    // A refusal keeps the stored comment.
    (void)SetCommentaireFichier(application->Contexte(), base->Infos(), texte);
  }
  // Also done in consultation, where the hidden box still holds the state set by Preparer: a
  // stored 0 or 1 is written back unchanged.
  if (auto* preferences = dynamic_cast<TParametresUtilisateurPreferences*>(application->ParametresUtilisateur()))
    preferences->Preferences(application->NumeroBaseCourante()).AProposAChaqueEnregistrerSous =
        CheckBoxAfficherAPropos->Checked() ? 0 : 1;
}

void TAboutBox::hideEvent(QHideEvent* e) {
  TBVSkinFormArrondie::hideEvent(e);
  // The base counts as changed only when its comment really differs from the one shown.
  TNetBaseZoK* base = Mode != ModeProgramme ? Base() : nullptr;
  // Closing without OK stores no comment, so the two texts are still equal and the session is left
  // alone.
  if (base != nullptr && base->Infos().CommentaireFichier() != CommentaireMemorise && base->Session() != nullptr)
    base->Session()->Ouvrir();
}

// The window has no owner widget, so the unique_ptr frees it. The mode must be set before
// Executer, as the layout made on show depends on it.
void AfficherAPropos(int mode) {
  std::unique_ptr<TAboutBox> boite(TAboutBox::Creer(nullptr));
  boite->Mode = mode;
  (void)boite->Executer();
}

}  // namespace brevanor
