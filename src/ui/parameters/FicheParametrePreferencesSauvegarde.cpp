/*
 * Builds the automatic save and archiving page, with one base class for the widgets and variants
 * that arrange the save part. Creer chooses the variant from the kind of application and
 * CreerVariante constructs it, then calls Remplir to load the model and show it. User actions go
 * to Modele, which works through the ITachesPageSauvegarde interface; the ActualiserPanel methods
 * then copy the model back into the widgets. TTachesPageSauvegardeProgramme implements that
 * interface on the application's automatic tasks. Remplissage marks a refresh in progress, so that
 * check box and combo handlers ignore changes the page makes itself.
 */
#include "ui/parameters/FicheParametrePreferencesSauvegarde.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InstanceApplication.h"
#include "app/application/TachesAutomatiques.h"
#include "kernel/Traduire.h"
#include "model/reference/OutilDuree.h"
#include "ui/kit/Activation.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/CasesTitres.h"
#include "ui/kit/controls/Edition.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/windows/DialoguesFichiers.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheParametresPrincipale.h"

namespace brevanor {

namespace {

QString fsvTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// The widths of texts in a label's font.
class fsvMesure : public IMesureTexteArchivage {
 public:
  explicit fsvMesure(const QFont& police) : Metriques(police) {}
  // The view need not end with a null character, so its length is passed along with the pointer.
  // The bytes are read as UTF-8.
  int Largeur(std::string_view t) override {
    return Metriques.horizontalAdvance(QString::fromUtf8(t.data(), static_cast<int>(t.size())));
  }

 private:
  QFontMetrics Metriques;
};

constexpr TColor fsvGris = 8421504, fsvNoir = 0;
// In pixels: the height of a row, the inner margin of a group, the x where values start beside
// their labels, and the width of a browse button.
constexpr int fsvLigne = 24, fsvRetrait = 16, fsvColonne = 190, fsvBouton = 84;

}  // namespace

// An entry still open elsewhere is ended before the panel handles the press, so a new one does not
// start on top of it.
void TPanneauSaisiePage::mousePressEvent(QMouseEvent* e) {
  if (SaisieOuverte()) (void)TerminerSaisieEnCours(false);  // whether one ended does not matter here
  TZoKPanel::mousePressEvent(e);
}

// Only a left double click on a panel with a handler does anything. The inherited handler is not
// called, so a double click does not go through mousePressEvent a second time from here.
void TPanneauSaisiePage::mouseDoubleClickEvent(QMouseEvent* e) {
  if (OnDblClick && e->button() == Qt::LeftButton) ProtegerGestionnaire([this] { OnDblClick(); });
}

// --- The program's tasks ---------------------------------------------------------------------

TReglagesSauvegardePage TTachesPageSauvegardeProgramme::Sauvegarde() {
  const TypeParametresSauvegarde& p = Taches->Sauvegarde().GetParametres();
  return {p.Active != 0, p.NombreParJour, LireTexteCourt(p.Dossier)};
}

// Starts from a copy of the task's current record, so a field the page does not set keeps its
// value when the whole record is sent back.
void TTachesPageSauvegardeProgramme::ModifierSauvegarde(const TReglagesSauvegardePage& reglages) {
  TypeParametresSauvegarde p = Taches->Sauvegarde().GetParametres();
  p.Active = reglages.Active ? 1 : 0;
  p.NombreParJour = reglages.SauvegardesParJour;
  EcrireTexteCourt(p.Dossier, reglages.Repertoire);
  (void)Taches->Sauvegarde().EnregistrerParametres(p);  // a refused order leaves the task's record: read again
}

std::int32_t TTachesPageSauvegardeProgramme::PeriodeMinutes() { return Taches->Sauvegarde().PeriodeEnMinutes(); }
std::int32_t TTachesPageSauvegardeProgramme::PeriodeHeures() { return Taches->Sauvegarde().PeriodeEnHeures(); }

// Gives an empty name when the save task has no action to ask.
std::string TTachesPageSauvegardeProgramme::FichierSauvegarde() {
  TSauvegardeBase* action = Taches->Sauvegarde().GetAction();
  return action != nullptr ? action->NomFichierSauvegarde(false) : std::string();
}

TReglagesArchivagePage TTachesPageSauvegardeProgramme::Archivage() {
  const TypeParametresArchivage& p = Taches->Archivage().GetParametres();
  // The values are matched by position, so their order must follow the fields of
  // TReglagesArchivagePage. The same holds for the save settings above.
  return {p.Active != 0, p.Moments, static_cast<std::int32_t>(p.HeureQuotidienne), LireTexteCourt(p.Dossier),
          p.NombreConserve};
}

// Works on a copy of the task's record, like ModifierSauvegarde, but also brings the hour and the
// number of archives into their ranges.
void TTachesPageSauvegardeProgramme::ModifierArchivage(const TReglagesArchivagePage& reglages) {
  TypeParametresArchivage p = Taches->Archivage().GetParametres();
  p.Active = reglages.Active ? 1 : 0;
  p.Moments = reglages.Moments;
  // The clamp must come before the conversion to unsigned: -5 becomes 0, whereas converted first
  // it would turn into a huge number and then be clamped to the maximum hour.
  p.HeureQuotidienne = static_cast<std::uint32_t>(std::clamp(reglages.HeureArchivage, 0, HeureArchivageMax));
  EcrireTexteCourt(p.Dossier, reglages.Repertoire);
  p.NombreConserve = std::clamp(reglages.NombreArchives, NombreArchivesMin, NombreArchivesMax);
  (void)Taches->Archivage().EnregistrerParametres(p);  // as above
}

bool TTachesPageSauvegardeProgramme::ChoisirRepertoire(std::string& dossier, const std::string& titre,
                                                       const std::string& bouton) {
  // The namespace is written out because this method hides the free function of the same name; an
  // unqualified call would look only at the member.
  return brevanor::ChoisirRepertoire(dossier, titre, bouton, Proprietaire);
}

void TTachesPageSauvegardeProgramme::Refuser(const std::string& titre, const std::string& texte) {
  (void)AfficherMessage(true, texte, titre, 0, MDBOk);
}

// --- The page --------------------------------------------------------------------------------

TFicheParametreSauvegarde::TFicheParametreSauvegarde(QWidget* parent, TVariantePageSauvegarde variante,
                                                     ITachesPageSauvegarde& taches, bool consultation)
    : TBVSkinFrame(parent), Modele(std::make_unique<TPageSauvegardeArchivage>(taches, variante, consultation)) {
  // Only the widgets are built here. A page constructed directly shows no settings until Remplir
  // is called, which CreerVariante does.
  FormCreate();
}

TFicheParametreSauvegarde::~TFicheParametreSauvegarde() = default;

// Builds the page of the requested variant and fills it. A variant added to the enumeration needs
// its own case here: page would otherwise stay null and be used right after the switch. The tasks
// are taken by reference and must outlive the page.
TFicheParametreSauvegarde* TFicheParametreSauvegarde::CreerVariante(QWidget* parent, TVariantePageSauvegarde variante,
                                                                    ITachesPageSauvegarde& taches, bool consultation) {
  TFicheParametreSauvegarde* page = nullptr;
  switch (variante) {
    case TVariantePageSauvegarde::MonoPoste:
      page = new TFicheParametreSauvegardeVedaderir(parent, taches, consultation);
      break;
    case TVariantePageSauvegarde::ClientServeur:
      page = new TFicheParametreSauvegardeClientServeur(parent, taches, consultation);
      break;
    case TVariantePageSauvegarde::Client:
      page = new TFicheParametreSauvegardeClient(parent, taches, consultation);
      break;
    case TVariantePageSauvegarde::Base:
      page = new TFicheParametreSauvegarde(parent, variante, taches, consultation);
      break;
  }
  // Filling waits until the whole object exists. A call made from the base constructor could not
  // reach a variant's own ActualiserPanelSauvegarde, so its layout would be missed.
  page->Remplir();
  return page;
}

// Only the single-user and client kinds of application have this page; any other gets null. The
// ClientServeur and Base variants are therefore obtained through CreerVariante alone.
TBVSkinFrame* TFicheParametreSauvegarde::Creer(const TDemandePageParametres& demande) {
  TVariantePageSauvegarde variante;
  switch (demande.Groupes.Conditions.GenreApplication()) {
    case TGenreApplicationParametres::MonoPoste:
      variante = TVariantePageSauvegarde::MonoPoste;
      break;
    case TGenreApplicationParametres::Client:
      variante = TVariantePageSauvegarde::Client;
      break;
    default:
      return nullptr;
  }
  TTachesAutomatiquesZOK* taches = nullptr;
  if (auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante()))
    taches = TachesDeLApplication(*application);
  auto services = std::make_unique<TTachesPageSauvegardeProgramme>(taches, demande.Proprietaire);
  // CreerVariante already uses the services while filling the page, so they must exist before it.
  // Ownership passes to the page just after; the object itself does not move, so the model's
  // reference to it stays valid.
  TFicheParametreSauvegarde* page = CreerVariante(demande.Proprietaire, variante, *services,
                                                  demande.Groupes.Conditions.SessionEnConsultation());
  page->TachesPropres = std::move(services);
  return page;
}

// Creates every widget that the variants share, with provisional positions for those that depend
// on the variant. Nothing is read from the tasks here; of the model, only the consultation flag is
// used.
void TFicheParametreSauvegarde::FormCreate() {
  setObjectName("FicheParametreSauvegarde");
  resize(LargeurPage + 2 * Marge, 400);
  const int l = LargeurPage;
  const auto libelle = [](QWidget* parent, const char* nom, const QString& texte, int x, int y) {
    auto* lb = new TBVLabel(parent);
    lb->setObjectName(nom);
    lb->SetCaption(texte);
    lb->move(x, y);
    lb->resize(std::max(lb->sizeHint().width(), 20), 17);
    return lb;
  };
  const auto bouton = [this](QWidget* parent, const char* nom, int x, int y, std::function<void()> clic) {
    auto* b = new TBVbsSkinButton(parent);
    b->setObjectName(nom);
    b->SetCaption(fsvTexte("FicParametrePreferencesBtnParcourir"));
    b->setGeometry(x, y, fsvBouton, 22);
    // The action is captured by copy because the button outlives this call. Both parts are
    // refreshed since the same helper serves the save and the archiving buttons. There is no test
    // of Remplissage, as a refresh does not click a button.
    b->OnClick = [this, clic](QWidget*) { ProtegerGestionnaire(clic), ActualiserPanelSauvegarde(), ActualiserPanelArchivage(); };
    return b;
  };
  const auto caseACocher = [this](QWidget* parent, const char* nom, const char* cle, int y, std::uint8_t moment) {
    auto* c = new TBVSkinCheckBox(parent);
    c->setObjectName(nom);
    c->SetCaption(fsvTexte(cle));
    c->SetAutoSize(true);
    c->move(0, y);
    // The box and its moment are captured by value for use long after FormCreate returns. The
    // refresh then rewrites all three boxes, so a change the model makes to another moment is
    // shown too.
    c->OnClick = [this, c, moment](QWidget*) {
      if (Remplissage) return;
      ProtegerGestionnaire([&] { Modele->CocherMoment(moment, c->Checked()); });
      ActualiserPanelArchivage();
    };
    return c;
  };

  // The save part.
  GroupBoxSauvegardeAuto = new TBVSkinCheckBoxGroupBox(this);
  GroupBoxSauvegardeAuto->setObjectName("GroupBoxSauvegardeAuto");
  GroupBoxSauvegardeAuto->SetCaption(fsvTexte("FicParametrePreferencesSauvegardeActiverSauvegarde"));
  GroupBoxSauvegardeAuto->setGeometry(Marge, Marge, l, 100);
  GroupBoxSauvegardeAuto->OnCBClick = [this](QWidget*) {
    if (Remplissage) return;
    ProtegerGestionnaire([this] { Modele->CocherSauvegarde(GroupBoxSauvegardeAuto->CBChecked()); });
    ActualiserPanelSauvegarde();
  };
  PanelSauveAuto = new QWidget(GroupBoxSauvegardeAuto);
  PanelSauveAuto->setObjectName("PanelSauveAuto");
  PanelSauveAuto->setGeometry(fsvRetrait, 28, l - 2 * fsvRetrait, fsvLigne);
  LabelFrequenceSauvegarde = libelle(PanelSauveAuto, "LabelFrequenceSauvegarde",
                                     fsvTexte("FicParametrePreferencesSauvegardeFrequenceSauvegarde"), 0, 4);
  ComboDelaiSauvegarde = new TBVbsSkinComboBox(PanelSauveAuto);
  ComboDelaiSauvegarde->setObjectName("ComboDelaiSauvegarde");
  ComboDelaiSauvegarde->setMaxVisibleItems(12);
  ComboDelaiSauvegarde->resize(110, ComboDelaiSauvegarde->height());
  // The index alone is passed on, so the items must stay in the order of the model's ClesPeriodes,
  // which is how RemplirPeriodes adds them.
  QObject::connect(ComboDelaiSauvegarde, qOverload<int>(&QComboBox::activated), this, [this](int i) {
    if (Remplissage) return;
    ProtegerGestionnaire([&] { Modele->ChoisirPeriode(i); });
    ActualiserPanelSauvegarde();
  });

  // The two destination panels share this place, 28 + 24 + 4 = 56 pixels down the box. A variant
  // shows one and hides the other.
  const int yPanneau = 28 + fsvLigne + 4;
  PanelSauvegardeVedaderir = new QWidget(GroupBoxSauvegardeAuto);
  PanelSauvegardeVedaderir->setObjectName("PanelSauvegardeVedaderir");
  PanelSauvegardeVedaderir->setGeometry(fsvRetrait, yPanneau, l - 2 * fsvRetrait, fsvLigne);
  LabelDestinationSauvegarde = libelle(PanelSauvegardeVedaderir, "LabelDestinationSauvegarde",
                                       fsvTexte("FicParametrePreferencesSauvegardeFichierSauvegarde"), 0, 4);
  LabelEnregistrement = libelle(PanelSauvegardeVedaderir, "LabelEnregistrement", {}, fsvColonne, 4);
  LabelEnregistrement->resize(PanelSauvegardeVedaderir->width() - fsvColonne, 17);

  PanelSauvegardeServeur = new QWidget(GroupBoxSauvegardeAuto);
  PanelSauvegardeServeur->setObjectName("PanelSauvegardeServeur");
  PanelSauvegardeServeur->setGeometry(fsvRetrait, yPanneau, l - 2 * fsvRetrait, fsvLigne);
  LabelSauvegardeRepertoire = libelle(PanelSauvegardeServeur, "LabelSauvegardeRepertoire",
                                      fsvTexte("FicParametrePreferencesRepDestination"), 0, 4);
  LabelRepertoireSauvegarde = libelle(PanelSauvegardeServeur, "LabelRepertoireSauvegarde", {}, fsvColonne, 4);
  // The text stops 8 pixels before the browse button at the right edge of the panel.
  LabelRepertoireSauvegarde->resize(PanelSauvegardeServeur->width() - fsvColonne - fsvBouton - 8, 17);
  btnParcourir2 = bouton(PanelSauvegardeServeur, "btnParcourir2", PanelSauvegardeServeur->width() - fsvBouton, 1,
                         [this] { Modele->ParcourirSauvegarde(); });

  // The archiving part.
  GroupBoxArchivageAuto = new TBVSkinCheckBoxGroupBox(this);
  GroupBoxArchivageAuto->setObjectName("GroupBoxArchivageAuto");
  GroupBoxArchivageAuto->SetCaption(fsvTexte("FicParametrePreferencesSauvegardeActiverArchivage"));
  // Both the y and the height are provisional. The height is set at the end of this part, and
  // EmpilerGroupes moves the box under the save part; the Base variant does not call it and keeps
  // 120.
  GroupBoxArchivageAuto->setGeometry(Marge, 120, l, 100);
  GroupBoxArchivageAuto->OnCBClick = [this](QWidget*) {
    if (Remplissage) return;
    ProtegerGestionnaire([this] { Modele->CocherArchivage(GroupBoxArchivageAuto->CBChecked()); });
    ActualiserPanelArchivage();
  };
  PanelFrequenceArchivage = new QWidget(GroupBoxArchivageAuto);
  PanelFrequenceArchivage->setObjectName("PanelFrequenceArchivage");
  PanelFrequenceArchivage->setGeometry(fsvRetrait, 28, l - 2 * fsvRetrait, 3 * fsvLigne);
  CBArchivageALOuverture = caseACocher(PanelFrequenceArchivage, "CBArchivageALOuverture",
                                       "FicParametrePreferencesSauvegardeAChaqueOuverture", 2, MomentArchivageOuverture);
  CBArchivageUneFoisALOuverture =
      caseACocher(PanelFrequenceArchivage, "CBArchivageUneFoisALOuverture",
                  "FicParametrePreferencesSauvegardePremiereOuverture", 2 + fsvLigne, MomentArchivagePremiereOuverture);
  CBArchivageQuotidien = caseACocher(PanelFrequenceArchivage, "CBArchivageQuotidien",
                                     "FicParametrePreferencesSauvegardeFrequenceArchivage", 2 + 2 * fsvLigne,
                                     MomentArchivageQuotidien);
  // The hour field follows the check box text but starts at 300 at least: a box 320 wide gives
  // 328, one 250 wide gives 300. The label after it starts 64 further on, which is the field's 56
  // plus a gap of 8.
  const int xHeure = std::max(CBArchivageQuotidien->width() + 8, 300);
  PanelSaisieArchivageHeure = new TPanneauSaisiePage(PanelFrequenceArchivage);
  PanelSaisieArchivageHeure->setObjectName("PanelSaisieArchivageHeure");
  PanelSaisieArchivageHeure->SetBevelOuter(bvLowered);
  PanelSaisieArchivageHeure->SetColor(clWindow);
  PanelSaisieArchivageHeure->setGeometry(xHeure, 2 * fsvLigne, 56, 20);
  PanelSaisieArchivageHeure->OnDblClick = [this] { SaisirHeure(); };
  LabelSuiteCBArchivage = libelle(PanelFrequenceArchivage, "LabelSuiteCBArchivage",
                                  fsvTexte("FicParametrePreferencesSauvegardeArchivageSiOuvert"), xHeure + 64,
                                  2 * fsvLigne + 3);

  PanelRepertoireArchivage = new QWidget(GroupBoxArchivageAuto);
  PanelRepertoireArchivage->setObjectName("PanelRepertoireArchivage");
  PanelRepertoireArchivage->setGeometry(fsvRetrait, 28 + 3 * fsvLigne + 4, l - 2 * fsvRetrait, 2 * fsvLigne);
  LabelArchivageRepertoire = libelle(PanelRepertoireArchivage, "LabelArchivageRepertoire",
                                     fsvTexte("FicParametrePreferencesSauvegardeRepertoireArchivage"), 0, 4);
  LabelRepertoireArchivage = libelle(PanelRepertoireArchivage, "LabelRepertoireArchivage", {}, fsvColonne, 4);
  LabelRepertoireArchivage->resize(PanelRepertoireArchivage->width() - fsvColonne - fsvBouton - 8, 17);
  BtnParcourir = bouton(PanelRepertoireArchivage, "BtnParcourir", PanelRepertoireArchivage->width() - fsvBouton, 1,
                        [this] { Modele->ParcourirArchivage(); });
  LabelNombreArchive = libelle(PanelRepertoireArchivage, "LabelNombreArchive",
                               fsvTexte("FicParametrePreferencesSauvegardeNombreArchives"), 0, fsvLigne + 4);
  PanelSaisieNbreArchive = new TPanneauSaisiePage(PanelRepertoireArchivage);
  PanelSaisieNbreArchive->setObjectName("PanelSaisieNbreArchive");
  PanelSaisieNbreArchive->SetBevelOuter(bvLowered);
  PanelSaisieNbreArchive->SetColor(clWindow);
  PanelSaisieNbreArchive->setGeometry(fsvColonne, fsvLigne + 1, 40, 20);
  PanelSaisieNbreArchive->OnDblClick = [this] { SaisirNombre(); };
  // The directory panel starts at 28 + 72 + 4 = 104 and is 48 high, so the box becomes 152 + 12 =
  // 164 high.
  GroupBoxArchivageAuto->resize(l, PanelRepertoireArchivage->geometry().bottom() + 1 + 12);

  // Consultation: the period's label and both parts disabled.
  if (Modele->Consultation) {
    // The refreshes of this page do not set the activation of these three widgets, so what is
    // decided here lasts.
    DefinirActivation(LabelFrequenceSauvegarde, false);
    DefinirActivation(GroupBoxSauvegardeAuto, false);
    DefinirActivation(GroupBoxArchivageAuto, false);
  }
}

// Creation comes first because both refreshes display what the model holds. EnConstruction is
// raised around the refreshes so that the model can tell this first display from later ones, and
// must be lowered again before the user acts.
void TFicheParametreSauvegarde::Remplir() {
  ProtegerGestionnaire([this] { Modele->Creation(); });
  Modele->EnConstruction = true;
  ActualiserPanelSauvegarde();
  ActualiserPanelArchivage();
  Modele->EnConstruction = false;
}

// Rebuilds the list from the model and selects its period. Remplissage is a plain flag, not a
// counter: it is false on return, so this must not be called in the middle of another refresh that
// still needs it. The variants call it after the base refresh has ended.
void TFicheParametreSauvegarde::RemplirPeriodes() {
  Remplissage = true;
  ComboDelaiSauvegarde->clear();
  for (const std::string& cle : Modele->ClesPeriodes) ComboDelaiSauvegarde->addItem(fsvTexte(cle.c_str()));
  ComboDelaiSauvegarde->setCurrentIndex(Modele->IndexPeriode);
  Remplissage = false;
}

// The model rereads its save settings first, and the widgets are then set from it. Without a save
// task the method stops before touching any widget, and the variants repeat that test before doing
// their own layout.
void TFicheParametreSauvegarde::ActualiserPanelSauvegarde() {
  TPageSauvegardeArchivage& m = *Modele;
  ProtegerGestionnaire([&] { m.ActualiserSauvegarde(); });
  if (!m.SauvegardePresente) return;
  Remplissage = true;
  const QRect l = LabelFrequenceSauvegarde->geometry();
  // The combo is placed beside the label at each refresh, since the label's width comes from its
  // translated text.
  ComboDelaiSauvegarde->move(l.x() + l.width() + 10, l.y() - 1);
  GroupBoxSauvegardeAuto->CaseACocher()->SetCoche(m.SauvegardeCochee);
  const bool g = m.SauvegardeActive;
  for (QWidget* w : {static_cast<QWidget*>(ComboDelaiSauvegarde), PanelSauveAuto, PanelSauvegardeVedaderir,
                     PanelSauvegardeServeur, static_cast<QWidget*>(LabelDestinationSauvegarde),
                     static_cast<QWidget*>(LabelEnregistrement)})
    DefinirActivation(w, g);
  QPalette palette = ComboDelaiSauvegarde->palette();
  const QColor texte = VersQColor(g ? fsvNoir : fsvGris);
  // The colour is set in all three groups so that it depends only on whether saving is active, and
  // not on the window having the focus or on the style's own disabled colour.
  for (QPalette::ColorGroup groupe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(groupe, QPalette::Text, texte);
    palette.setColor(groupe, QPalette::ButtonText, texte);
  }
  ComboDelaiSauvegarde->setPalette(palette);
  Remplissage = false;
}

// Fits the save box around the visible destination panel and stacks the archiving box below it.
// The save box must already be at its final y. A panel at 56 with a height of 24 ends at 80, so
// the box is 80 + 16 + 10 = 106 high; ecart is the space left between the boxes.
void TFicheParametreSauvegarde::EmpilerGroupes(QWidget* panneau, int ecart) {
  const int hauteur = panneau->geometry().bottom() + 1 + 16 + 10;
  GroupBoxSauvegardeAuto->resize(GroupBoxSauvegardeAuto->width(), hauteur);
  const QRect s = GroupBoxSauvegardeAuto->geometry();
  GroupBoxArchivageAuto->move(s.x(), s.y() + s.height() + ecart);
  resize(width(), GroupBoxArchivageAuto->geometry().bottom() + 1 + Marge);
}

// Shortens a path to the label's present width, so the label must have its final size and font
// before the call.
void AfficherCheminRaccourci(TBVLabel* label, const std::string& chemin) {
  fsvMesure mesure(label->font());
  const std::string court = RaccourcirChemin(chemin, label->width(), mesure);
  // A single & in a caption marks a shortcut letter, so it is doubled: a folder named R&D is
  // written R&&D and displayed as R&D. This is done after the shortening, so that the measured
  // text is the one displayed.
  label->SetCaption(QString::fromStdString(court).replace('&', "&&"));
  // The full path is offered as a tool tip only when it was cut. The empty string otherwise clears
  // the tip left by an earlier, longer path.
  label->setToolTip(court != chemin ? QString::fromStdString(chemin) : QString());
}

// Same course as the save refresh: the model rereads its settings, and without an archiving task
// the widgets are left as they are.
void TFicheParametreSauvegarde::ActualiserPanelArchivage() {
  TPageSauvegardeArchivage& m = *Modele;
  ProtegerGestionnaire([&] { m.ActualiserArchivage(); });
  if (!m.ArchivagePresent) return;
  Remplissage = true;
  GroupBoxArchivageAuto->CaseACocher()->SetCoche(m.ArchivageCoche);
  CBArchivageALOuverture->SetCoche(m.MomentOuverture);
  CBArchivageUneFoisALOuverture->SetCoche(m.MomentPremiereOuverture);
  CBArchivageQuotidien->SetCoche(m.MomentQuotidien);
  std::string heure;
  TOutilDuree::FormaterMinutesEnHeuresEtMinutes(m.HeureArchivage, heure);
  PanelSaisieArchivageHeure->Caption = QString::fromStdString(heure);
  PanelSaisieArchivageHeure->update();
  AfficherCheminRaccourci(LabelRepertoireArchivage, m.RepertoireArchivage);
  PanelSaisieNbreArchive->Caption = QString::number(m.NombreArchives);
  PanelSaisieNbreArchive->update();
  const bool g = m.ArchivageActif;
  DefinirActivation(PanelFrequenceArchivage, g);
  DefinirActivation(PanelRepertoireArchivage, g);
  for (QWidget* w : {static_cast<QWidget*>(CBArchivageALOuverture), static_cast<QWidget*>(CBArchivageUneFoisALOuverture),
                     static_cast<QWidget*>(CBArchivageQuotidien), static_cast<QWidget*>(LabelSuiteCBArchivage),
                     static_cast<QWidget*>(LabelArchivageRepertoire), static_cast<QWidget*>(LabelRepertoireArchivage),
                     static_cast<QWidget*>(BtnParcourir), static_cast<QWidget*>(LabelNombreArchive),
                     static_cast<QWidget*>(PanelSaisieNbreArchive)})
    DefinirActivation(w, g);
  // The hour panel is kept out of the list above because it follows its own flag, HeureActive,
  // rather than the state of the archiving part as a whole. SaisirHeure relies on this by testing
  // whether the panel is enabled.
  DefinirActivation(PanelSaisieArchivageHeure, m.HeureActive);
  Remplissage = false;
}

// Edits a copy of the hour, in minutes. An abandoned entry returns without any refresh, and an
// unchanged value is not sent to the model, so the task is not rewritten for nothing.
void TFicheParametreSauvegarde::SaisirHeure() {
  if (!PanelSaisieArchivageHeure->isEnabled() || SaisieDureeOuverte()) return;
  int minutes = Modele->HeureArchivage;
  if (!SaisirDuree(PanelSaisieArchivageHeure, DepuisQRect(PanelSaisieArchivageHeure->rect()), true, false, false, 1, 0,
                   HeureArchivageMax, minutes))
    return;
  if (minutes != Modele->HeureArchivage) (void)Modele->SaisirHeureArchivage(minutes);  // out of range: refused
  ActualiserPanelArchivage();
}

void TFicheParametreSauvegarde::SaisirNombre() {
  if (!PanelSaisieNbreArchive->isEnabled()) return;
  QString texte = QString::number(Modele->NombreArchives);
  TypeToucheDeValidation finale{};
  // The entry edits the text in place and returns false when it is abandoned, in which case the
  // number and the display stay as they were.
  if (!EditerNombreDansRectangle(PanelSaisieNbreArchive, 0, DepuisQRect(PanelSaisieNbreArchive->rect()),
                                 QStringLiteral("##"), false, true, false, nullptr, finale, texte, false))
    return;
  bool lu = false;
  const int nombre = texte.trimmed().toInt(&lu);
  // An emptied field cannot be read as a number, so lu is false and the old number is kept. With
  // 10 stored, typing 12 calls the model, while typing 10 again does not. The refresh that follows
  // shows the number the model kept.
  if (lu && nombre != Modele->NombreArchives) (void)Modele->SaisirNombreArchives(nombre);  // 0 or above 30: ignored
  ActualiserPanelArchivage();
}

// --- The variants ----------------------------------------------------------------------------

void TFicheParametreSauvegardeVedaderir::ActualiserPanelSauvegarde() {
  // The base refresh comes first: it brings the model up to date and sets the widgets that this
  // variant then arranges.
  TFicheParametreSauvegarde::ActualiserPanelSauvegarde();
  if (!Page().SauvegardePresente) return;
  // The title is created at the first refresh only, as this method runs again after each change. A
  // child added to a window already on screen stays hidden until shown, hence the explicit show().
  // The save box moves down once to make room for the title.
  if (PanelTitre == nullptr) {
    PanelTitre = new TBVSkinPanelTitre(this);
    PanelTitre->setObjectName("PanelTitre");
    PanelTitre->SetCaption(fsvTexte("FicParametrePreferencesSauvegardeTitre"));
    PanelTitre->SetBoutonAide(false);
    PanelTitre->setGeometry(Marge, Marge, GroupBoxSauvegardeAuto->width(), HauteurTitre);
    PanelTitre->show();
    GroupBoxSauvegardeAuto->move(Marge, Marge + HauteurTitre + 6);
  }
  PanelSauvegardeVedaderir->show();
  PanelSauvegardeServeur->hide();
  // Comes after the save box has been moved below the title, because the place of the archiving
  // box is computed from it.
  EmpilerGroupes(PanelSauvegardeVedaderir, 5);
  AfficherCheminRaccourci(LabelEnregistrement, Page().FichierDestination);
  RemplirPeriodes();
}

void TFicheParametreSauvegardeClientServeur::ActualiserPanelSauvegarde() {
  TFicheParametreSauvegarde::ActualiserPanelSauvegarde();
  if (!Page().SauvegardePresente) return;
  // This variant has no title of its own, so the save box starts at the top margin and the
  // archiving box follows without a gap.
  GroupBoxSauvegardeAuto->move(Marge, Marge);
  PanelSauvegardeServeur->show();
  PanelSauvegardeVedaderir->hide();
  EmpilerGroupes(PanelSauvegardeServeur, 0);
  RemplirPeriodes();
  LabelRepertoireSauvegarde->SetCaption(QString::fromStdString(Page().RepertoireSauvegarde));
}

// Uses the ClientServeur layout without either browse button, so directories are displayed but
// cannot be chosen here. Hiding the archiving button from the save refresh is enough, because
// Remplir runs this refresh and the archiving one does not show the button again.
void TFicheParametreSauvegardeClient::ActualiserPanelSauvegarde() {
  TFicheParametreSauvegardeClientServeur::ActualiserPanelSauvegarde();
  BtnParcourir->hide();
  btnParcourir2->hide();
}

}  // namespace brevanor
