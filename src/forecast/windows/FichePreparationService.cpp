/*
 * Shows the services of the selected classes as an editable list whose cells are painted here. The
 * rows belong to a table held by the forecast session: Entrer makes sure it exists, Actualiser
 * refills it and Sortir drops it. Clicks and buttons hand rows to Edition, which decides on the
 * change and reaches the user through a services object, the kit's dialogs by default. A change
 * that was made ends in Actualiser, which rebuilds the rows. The editing methods therefore work on
 * copies of rows, and some find their row again by its set of services.
 */
#include "forecast/windows/FichePreparationService.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <stdexcept>

#include "forecast/windows/models/SessionPrevision.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/forecast/NiveauxPrevision.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/Ponderations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Skin.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/parameters/ChoixListesParametres.h"
#include "ui/parameters/FicheTransformationCours.h"
#include "ui/resources/ModificationsListes.h"

namespace brevanor {

namespace {

constexpr const char* fpsClasse = "TFichePreparationService";
constexpr int fpsMarge = 2, fpsDecalage = 2, fpsHauteurBoutons = 35;
// The class list publishes its selection under this same kind 3, which is how the two windows
// meet.
constexpr std::uint8_t fpsGenreClasses = 3;
// Starting widths only: Disposer replaces them with those of the current width level. This array
// and the two below are indexed by column number, so their entries must stay in the same order.
constexpr int fpsLargeursCreation[NombreColonnesPreparation] = {18, 80, 30, 40, 45, 45, 45, 40, 40, 90};
// The last two columns repeat one key because PeindreTitre draws a single title across both.
constexpr const char* fpsTitres[NombreColonnesPreparation] = {
    "",
    "FicServiceClassePRVMatiere",
    "FicServiceClassePRVME",
    "FicServiceClassePRVEI",
    "FicServiceClassePRVClas",
    "FicServiceClassePRVRed",
    "FicServiceClassePRVDdb",
    "FicServiceClassePRVHProf",
    "FicServiceClassePRVNbCours",
    "FicServiceClassePRVNbCours"};
constexpr const char* fpsBulles[NombreColonnesPreparation] = {
    "FicAffPreparationServiceHintColActivationService",  "FicAffPreparationServiceHintColMatiereService",
    "FicAffPreparationServiceHintColModaliteService",    "FicAffPreparationServiceHintColDureeEleve",
    "FicAffPreparationServiceHintColDureeClasseEntiere", "FicAffPreparationServiceHintColDureeReduite",
    "FicAffPreparationServiceHintColDureeDedoublee",     "FicAffPreparationServiceHintColPonderation",
    "FicAffPreparationServiceHintColNombreCours",        "FicAffPreparationServiceHintColNombreCours"};

QString fpsTexte(std::string_view cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// This test decides which columns receive an edit callback in the constructor and which Actualiser
// makes modifiable. It has to match the cases of the switch in Editer: a column added here alone
// would accept the click and do nothing.
bool fpsEditable(std::uint8_t c) {
  return c == ColPrepActivation || c == ColPrepDureeClasse || c == ColPrepDureeReduite || c == ColPrepDureeDedoublee ||
         c == ColPrepPonderation || c == ColPrepNombreCours || c == ColPrepDureeCours;
}

// The kit's dialogs: Yes/No messages, the duration chooser over the list (the steps of one
// day), the weighting chooser over the list, the shared list services for consultation.
class TServicesPreparationKit : public IServicesPreparation {
 public:
  TServicesPreparationKit(TNetBase* base, QWidget* ancre) : Base(base), Ancre(ancre) {}
  bool Demander(const std::string& titre, const std::string& texte) override {
    // Any answer other than Yes, closing the message included, counts as a refusal.
    return AfficherMessage(true, texte, titre, 3, MDBYes | MDBNo) == mrYes;
  }
  bool ConsultationSeule() override { return Kit.ConsultationSeule(); }
  void Information(const std::string& texte) override { AfficherMessage(false, texte, {}, 0, MDBOk); }
  void Bip() override { QApplication::beep(); }
  std::int32_t ChoisirPas(std::int32_t courant) override {
    // The number of steps in one day bounds the choice, and the last step is left out: if a day
    // held 48 steps, the values would run from 0 to 47. The max keeps the upper bound at 0 or
    // more.
    const std::int32_t n = TOutilDuree::DureeVersPas(*Base->Contexte(), TDuree(1.0));
    return TSaisie().Choisir(fpsTexte("FicCoursDuree"), 0, std::max(0, n - 1), courant, courant, Rectangle());
  }
  bool ChoisirPonderation(std::uint32_t& ponderation) override {
    std::vector<std::pair<std::uint32_t, bool>> lignes;
    (void)TPonderation::PourChaque(Base, 4, [&](std::uint32_t p, const TypePonderation&) {
      lignes.emplace_back(p, false);
      return false;
    });
    // The namespace is needed because this method hides the free function of the same name. A
    // choice counts only if the chooser returns 1 and the weighting is not 0.
    return brevanor::ChoisirPonderation(Base, lignes, false, Rectangle(), ponderation) == 1 && ponderation != 0;
  }
  // The base's modification mark.
  void SignalerModification() override {
    if (Base != nullptr) Base->OuvrirSession();
  }
  void DialogueTransformation(TModeleTransformation& modele, const std::function<bool()>& transformer) override {
    TContexteApplication& contexte = *Base->Contexte();
    (void)ExecuterTransformationCours(
        modele,
        [&contexte](std::uint32_t n) {
          std::string t;
          TOutilDuree::FormaterNombreDePas(contexte, n, t);
          return t;
        },
        transformer);
  }

 private:
  // Computed at each call, so a chooser opens over the list wherever the window has moved. An
  // anchor at (100, 200) measuring 300 by 150 gives 100, 200, 400, 350.
  TRect Rectangle() const {
    const QPoint coin = Ancre->mapToGlobal(QPoint(0, 0));
    return TRect{coin.x(), coin.y(), coin.x() + Ancre->width(), coin.y() + Ancre->height()};
  }
  TNetBase* Base;
  QWidget* Ancre;
  TServicesModificationsListesKit Kit;
};

// The classes of the class display's selection.
std::vector<std::uint32_t> fpsClassesDuKit() {
  std::vector<std::uint32_t> classes;
  // Without the kit there is no selection to read, and the empty result makes Actualiser keep the
  // panel hidden.
  if (ContexteKit() == nullptr) return classes;
  TypeTableauIndices ressources;
  (void)RessourcesSelectionnees(fpsGenreClasses, ressources);
  for (std::uint32_t i = 1; i <= ressources.Nombre(); ++i) classes.push_back(ressources.Element(i));
  return classes;
}

// The activation marks when the program's pictures lack them: a green disc for a row on, a
// grey ring for a row off; the alignment clip as two nested loops.
QImage fpsMarque(bool actif) {
  QImage i(14, 14, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so it is cleared before anything is painted on it.
  i.fill(Qt::transparent);
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(actif ? QColor(0, 120, 0) : QColor(128, 128, 128), 1.5));
  p.setBrush(actif ? QColor(60, 180, 60) : Qt::transparent);
  // The circle runs from 1.5 to 12.5 and the pen adds 0.75 on each side, so the ring covers 0.75
  // to 13.25 and is not cut by the 14 pixel image.
  p.drawEllipse(QRectF(1.5, 1.5, 11, 11));
  return i;
}
QImage fpsTrombone() {
  QImage i(9, 14, QImage::Format_ARGB32);
  i.fill(Qt::transparent);
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(90, 90, 90), 1.2));
  p.drawRoundedRect(QRectF(1, 1, 6, 12), 3, 3);
  p.drawRoundedRect(QRectF(2.8, 3, 2.4, 7), 1.2, 1.2);
  return i;
}
// The switch button's strip of five looks (normal, disabled, pressed, down, hot) of the mark.
QImage fpsBandeMasquer() {
  QImage bande(5 * 16, 16, QImage::Format_ARGB32);
  bande.fill(Qt::transparent);
  QPainter p(&bande);
  const QImage marque = fpsMarque(true);
  for (int k = 0; k < 5; ++k) {
    p.setOpacity(k == 1 ? 0.4 : 1.0);
    // Each look has a 16 pixel square with the 14 pixel mark set 1 pixel in. The pressed and down
    // looks shift it by one more: for k = 2 it starts at x = 34 and ends at 48, still inside its
    // own square.
    p.drawImage(16 * k + 1 + (k == 2 || k == 3 ? 1 : 0), 1 + (k == 2 || k == 3 ? 1 : 0), marque);
  }
  return bande;
}
QImage fpsImage(const char* nom, const std::function<QImage()>& defaut) {
  QImage i = ChargerImageRessource(TClasseGraphique::Png, nom);
  // A picture of at most 2 by 2 pixels counts as lacking. This covers a null QImage, whose size is
  // 0 by 0.
  return i.width() <= 2 && i.height() <= 2 ? defaut() : i;
}

}  // namespace

TFichePreparationService::TFichePreparationService(TNetBase* base, QWidget* parent, IServicesPreparation* services)
    : TFormAffichageZOK(parent),
      PanelFondServicesPRV(new TBVSkinPanel(this)),
      PanelFenetreServicesPRV(new TBVSkinPanel(PanelFondServicesPRV)),
      PanelTitreServicesPRV(new TBVSkinPanelTitre(PanelFenetreServicesPRV)),
      BtnMasquer(new TBVFlatBoutonImage(PanelTitreServicesPRV)),
      ListeServicesPRV(new TBVSkinListe(PanelFenetreServicesPRV)),
      PanelBouton(new TBVSkinPanel(PanelFondServicesPRV)),
      BtnCreer(new TBVbsSkinButton(PanelBouton)),
      BtnSupprimer(new TBVbsSkinButton(PanelBouton)),
      BtnDedoubler(new TBVbsSkinButton(PanelBouton)),
      Base(base) {
  // Held as a function so that the source of the classes can be replaced; Actualiser treats an
  // empty function as no class selected.
  ClassesSelectionnees = &fpsClassesDuKit;
  if (services == nullptr) {
    // The default services belong to the window and use the list as the anchor of their choosers.
    // Services given by the caller are not owned, so they must live as long as Edition uses them.
    ServicesKit = std::make_unique<TServicesPreparationKit>(base, ListeServicesPRV);
    services = ServicesKit.get();
  }
  Edition = std::make_unique<TEditionPreparation>(base, services);
  resize(600, 400);
  PanelFondServicesPRV->BevelOuter = bvNone;
  PanelFenetreServicesPRV->BevelOuter = bvNone;
  PanelBouton->BevelOuter = bvNone;
  PanelTitreServicesPRV->SetTypeTitre(TT_Principal);
  PanelTitreServicesPRV->SetCaption(QStringLiteral("Détail de"));
  ImageActive = fpsImage("LigneActive", [] { return fpsMarque(true); });
  ImageDesactive = fpsImage("LigneDesactive", [] { return fpsMarque(false); });
  ImageTrombone = fpsImage("Trombone", &fpsTrombone);
  const QImage bande = fpsImage("BoutonLigneActive", &fpsBandeMasquer);
  BtnMasquer->SetImage(&bande, true);
  BtnMasquer->OnClick = [this] {
    TSessionPrevision& s = SessionPrevision(Base);
    // The switch is a setting of the session, not of the window. The rows depend on it, hence the
    // non-zero option that makes Actualiser refill the table.
    s.AfficherServicesDesactives = !s.AfficherServicesDesactives;
    MettreAJourBoutonMasquer();
    Actualiser(1);
  };
  MettreAJourBoutonMasquer();
  BtnCreer->SetCaption(fpsTexte("FicServiceClassePRVCreerSousService"));
  BtnSupprimer->SetCaption(fpsTexte("FicServiceClassePRVSupprimerSousService"));
  BtnDedoubler->SetCaption(fpsTexte("FicServiceClassePRVDedoublerUnService"));
  BtnDedoubler->hide();
  BtnDedoubler->setEnabled(false);
  BtnCreer->OnClick = [this](QWidget*) { Creer(); };
  BtnSupprimer->OnClick = [this](QWidget*) { Supprimer(); };

  TBVSkinListe& l = *ListeServicesPRV;
  l.SetFixedRows(1);
  l.SetNombreTris(1);
  if (TZoKStringList* interne = l.ListeInterne()) interne->SetDefaultRowHeight(19);
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { Selection(); };
  // The list only reports the chosen column: the sorting is done by the table, which receives the
  // column name when Actualiser refills it. The name is cut to 30 characters before being stored,
  // and without a table nothing is stored.
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) {
    if (Table() == nullptr) return;
    SessionPrevision(Base).ColonneTriPreparation = ListeServicesPRV->GetColonneTri(1).substr(0, 30);
    Actualiser(1);
  };
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return !Consultation(); };
  l.SurRequeteSuppression = [this](QWidget*, TListCoord) { return Edition->SuppressionPermise(LignesChoisies()); };
  l.SurSuppression = [this](QWidget*) { Supprimer(); };
  l.SurAccederHint = [this](QWidget*, int, int ligne, std::string& colonne, int&) {
    // A title cell tells what its column holds.
    if (ligne < ListeServicesPRV->FixedRows()) {
      // The number is checked before indexing, so a name that matches no column gives no hint
      // instead of reading past the array.
      const std::uint8_t c = NumeroColonnePreparation(colonne);
      return c < NombreColonnesPreparation ? fpsTexte(fpsBulles[c]) : QString();
    }
    const TLignePreparation* r = LigneDe(ligne);
    return r != nullptr && !r->EstEntete() && colonne == IdentifiantsColonnesPreparation[ColPrepMatiere]
               ? QString::fromStdString(Table()->TexteMatiere(*r))
               : QString();
  };
  // Text is given for a single chosen row only; with none or several the answer is empty.
  l.SurAccederInfoFantome = [this](QWidget*, int, int) {
    const std::vector<const TLignePreparation*> choisies = LignesChoisies();
    return choisies.size() == 1 && choisies[0] != nullptr ? QString::fromStdString(Table()->TexteMatiere(*choisies[0]))
                                                          : QString();
  };
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    if (r != 0) return;
    // The painter counts displayed columns from 0 and GetNomColonneAffichee from 1, hence c + 1.
    // Going through the name finds the right title whatever the column's displayed position.
    PeindreTitre(NumeroColonnePreparation(ListeServicesPRV->GetNomColonneAffichee(c + 1)), rect);
  };
  for (std::uint8_t c = 0; c < NombreColonnesPreparation; ++c) {
    // Left empty for a column that cannot be edited. The lambdas take c by value, since the loop
    // variable is gone when they run.
    TRappelEdition rappel;
    if (fpsEditable(c))
      rappel = [this, c](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
        // Editer carries out the whole change itself, so the list is told not to go on with its
        // own editing.
        continuer = false;
        Editer(c, r);
      };
    l.AjouterColonne(IdentifiantsColonnesPreparation[c], fpsLargeursCreation[c], {}, rappel,
                     [this, c](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) { Peindre(c, r, rect); }, {},
                     titre);
  }
  // The sort column is taken back from the session, so it survives the closing of the window.
  l.SetColonneTri(1, SessionPrevision(Base).ColonneTriPreparation);
  PanelFondServicesPRV->hide();
}

TFichePreparationService::~TFichePreparationService() {
  // A window destroyed while entered would otherwise leave its table and its open mark in the
  // session. The base must still exist at this point.
  if (Entre) Sortir();
}

QWidget* TFichePreparationService::ControlePrincipal() { return PanelFondServicesPRV; }

// Either source is enough to forbid changes: the editing rules, or the application's consultation
// mode. The application pointer is tested first so that ApplicationKit is called only when there
// is one.
bool TFichePreparationService::Consultation() const {
  return Edition->Consultation() ||
         (ContexteKit() != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().ModeConsultation());
}

// Null as long as the session has no table, so callers test it. The session keeps the ownership.
const TTablePreparation* TFichePreparationService::Table() const { return SessionPrevision(Base).TablePreparation.get(); }

void TFichePreparationService::Entrer() {
  // Set before the call to Actualiser below, which returns at once when the window is not entered.
  Entre = true;
  TSessionPrevision& s = SessionPrevision(Base);
  s.FenetrePreparationOuverte = true;
  if (!s.TablePreparation) s.TablePreparation = std::make_shared<TTablePreparation>(Base);
  QString titre;
  Titre({}, 0, {}, titre);
  PanelTitreServicesPRV->SetCaption(titre);
  Actualiser(1);
}

void TFichePreparationService::Sortir() {
  TSessionPrevision& s = SessionPrevision(Base);
  // Row pointers taken from the table are invalid from here on; LigneDe and LignesChoisies then
  // find no table and return nothing.
  s.TablePreparation.reset();
  s.FenetrePreparationOuverte = false;
  Selectionnes.clear();
  Entre = false;
}

QString TFichePreparationService::TitreDesClasses(const std::vector<std::uint32_t>& classes) {
  QString titre;
  if (classes.empty()) return titre;
  // The class selected last names the title and gives the level. The levels of the other classes
  // are not read.
  const std::uint32_t courante = classes.back();
  if (classes.size() == 1) {
    const std::string nom = TAccesClasses::GetNom(Base, courante);
    // A class without a name leaves the title empty, and Actualiser then adds no leading spaces.
    if (nom.empty()) return titre;
    Titre(QString::fromStdString(nom + " (" + TexteMEFsClasse(Base, courante) + ")"), 1, {}, titre);
    return titre;
  }
  TypeClasse c;
  // A class that cannot be read is treated like one without a level.
  const std::uint32_t niveau = TAccesClasses::LireArticle(Base, courante, c) ? c.Niveau : 0;
  // The count decides the wording. With 3 classes selected in a level that holds 5, the title
  // gives the number 3 and the level; with all 5, it names the level itself as a single item.
  const auto a = static_cast<std::uint32_t>(classes.size());
  const std::string libelle = niveau != 0 ? TNiveau::Libelle(Base, niveau) : std::string();
  if (niveau == 0)
    Titre({}, static_cast<int>(a), fpsTexte("FicPreparationListeClassesSansNiveau"), titre);
  else if (a != TAccesClasses::NombreDeNiveau(Base, niveau))
    Titre({}, static_cast<int>(a), fpsTexte("FicPreparationListeClassesNiveau") + " " + QString::fromStdString(libelle),
          titre);
  else
    Titre(fpsTexte("FicPreparationListeClasseNiveau") + " " + QString::fromStdString(libelle), 1, {}, titre);
  return titre;
}

// Option 0 keeps the rows of the table and only refreshes the display; any other value refills it
// from the selected classes, the switch and the sort column. Without a class the panel stays
// hidden. The selection is emptied before the rows are rebuilt and again once the list has its new
// row count, so no old row number is applied to new rows. The buttons are updated after that, as
// they depend on the chosen rows.
void TFichePreparationService::Actualiser(std::uint8_t option) {
  if (!Entre) return;
  TSessionPrevision& s = SessionPrevision(Base);
  if (!s.TablePreparation) s.TablePreparation = std::make_shared<TTablePreparation>(Base);
  TBVSkinListe& l = *ListeServicesPRV;
  l.ViderSelection();
  Selectionnes.clear();
  PanelFondServicesPRV->hide();
  const std::vector<std::uint32_t> classes = ClassesSelectionnees ? ClassesSelectionnees() : std::vector<std::uint32_t>{};
  if (option != 0) s.TablePreparation->Remplir(classes, s.AfficherServicesDesactives, s.ColonneTriPreparation);
  QString titre = TitreDesClasses(classes);
  if (!classes.empty()) PanelFondServicesPRV->show();
  // Room for the switch button before the title.
  if (!titre.isEmpty()) titre = QStringLiteral("      ") + titre;
  PanelTitreServicesPRV->SetCaption(titre);
  const bool consultation = Consultation();
  // In consultation several rows can still be selected, but the deletion and modification options
  // are removed.
  l.SetZoKOptions(consultation ? AvecMultiSelec : (AvecMultiSelec | AvecSuppression | AvecModification));
  for (std::uint8_t c = 0; c < NombreColonnesPreparation; ++c)
    if (fpsEditable(c)) l.SetColonneModifiable(IdentifiantsColonnesPreparation[c], !consultation);
  l.InitialiserLignes(static_cast<int>(s.TablePreparation->NombreLignes()), 2, 0);
  l.ViderSelection();
  MettreAJourBoutons();
  Disposer();
  l.Invalidate();
}

void TFichePreparationService::Placer(const TInfosDisposition& disposition, QSize taille, const TRect& rectangle) {
  // The base class places the window first, because Disposer works from the size of the main
  // panel.
  TFormAffichageZOK::Placer(disposition, taille, rectangle);
  Disposer();
}

void TFichePreparationService::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  // Only the width is asked for; the height of the request is left untouched.
  taille.setWidth(TailleNecessairePreparation(disposition.NiveauLargeur));
  if (ContexteKit() != nullptr && EtatAffichages().Application != nullptr) {
    QFont f = ListeServicesPRV->font();
    f.setPointSize(ApplicationKit().GrandesPolices() ? 9 : 8);
    ListeServicesPRV->setFont(f);
  }
}

void TFichePreparationService::Disposer() {
  const std::array<int, NombreColonnesPreparation> largeurs = LargeursColonnesPreparation(Disposition.NiveauLargeur);
  for (std::uint8_t c = 0; c < NombreColonnesPreparation; ++c)
    ListeServicesPRV->SetLargeurColonneNommee(IdentifiantsColonnesPreparation[c], largeurs[c]);
  const int largeur = PanelFondServicesPRV->width(), hauteur = PanelFondServicesPRV->height();
  // The strip of buttons is taken off the height first: a panel 400 high leaves 365 for the title
  // and the list. The max avoids a negative height in a very small panel.
  const int hauteurFenetre = std::max(0, hauteur - fpsHauteurBoutons);
  int necessaire = ListeServicesPRV->LargeurNecessaireHorsColonnes();
  // Each column counts one more pixel than its width. The window is then no wider than its columns
  // need, and no wider than the panel.
  for (const int l : largeurs) necessaire += l + 1;
  const int largeurFenetre = std::min(necessaire, largeur);
  PanelFenetreServicesPRV->setGeometry(0, 2, largeurFenetre, hauteurFenetre);
  const int ht = std::max(PanelTitreServicesPRV->sizeHint().height(), 20);
  PanelTitreServicesPRV->setGeometry(0, 0, largeurFenetre, ht);
  BtnMasquer->setGeometry(3, std::max(0, (ht - 16) / 2), 16, 16);
  ListeServicesPRV->setGeometry(0, ht, largeurFenetre, std::max(0, hauteurFenetre - ht));
  PanelBouton->setGeometry(0, 2 + hauteurFenetre, largeurFenetre, fpsHauteurBoutons);
  // Two equal halves with one pixel between them: for a width of 401 each button is 199 wide, the
  // first from 1 to 200 and the second from 201 to 400.
  const int moitie = std::max(0, largeurFenetre - 2) / 2;
  BtnCreer->setGeometry(1, 4, moitie, 25);
  BtnSupprimer->setGeometry(1 + moitie + 1, 4, moitie, 25);
}

const TLignePreparation* TFichePreparationService::LigneDe(int ligne) const {
  const TTablePreparation* t = Table();
  if (t == nullptr) return nullptr;
  // Turns a grid row into a table position counted from 1. With one fixed row, grid row 1 gives
  // position 1, while row 0 gives 0 and so no table row.
  const int rang = ligne - ListeServicesPRV->FixedRows() + 1;
  return rang >= 1 && static_cast<std::size_t>(rang) <= t->NombreLignes() ? t->LigneAffichee(static_cast<std::size_t>(rang))
                                                                         : nullptr;
}

// The pointers lead into the session's table, in the order of the list's selection. They hold only
// until the next refill, so callers use them at once or copy the row.
std::vector<const TLignePreparation*> TFichePreparationService::LignesChoisies() const {
  std::vector<const TLignePreparation*> lignes;
  const TTablePreparation* t = Table();
  if (t == nullptr) return lignes;
  // The list's selection counts its rows from 1 below the fixed ones.
  for (int i = 1; i <= ListeServicesPRV->NombreLignesSelectionnees(); ++i)
    if (const TLignePreparation* r = t->LigneAffichee(ListeServicesPRV->LigneSelectionnee(i)))
      lignes.push_back(r);
  return lignes;
}

void TFichePreparationService::Selection() {
  // Edition looks at the chosen rows and returns the services they stand for, and whether the list
  // must drop its selection. The buttons are updated afterwards, on what is really left selected.
  const TSelectionPreparation s = Edition->Selectionner(LignesChoisies());
  Selectionnes = s.Services;
  if (s.Vider) ListeServicesPRV->ViderSelection();
  MettreAJourBoutons();
}

void TFichePreparationService::MettreAJourBoutons() {
  const TBoutonsPreparation b = Edition->Boutons(LignesChoisies());
  BtnCreer->setEnabled(b.Creer);
  BtnSupprimer->setEnabled(b.Supprimer);
}

void TFichePreparationService::MettreAJourBoutonMasquer() {
  BtnMasquer->setToolTip(fpsTexte(SessionPrevision(Base).AfficherServicesDesactives ? "FicServiceClassePRVBtnMasquerHint"
                                                                                    : "FicServiceClassePRVBtnMasquerHint2"));
}

void TFichePreparationService::Creer() {
  const std::vector<const TLignePreparation*> choisies = LignesChoisies();
  if (choisies.empty()) return;
  // Only the first chosen row is used.
  const TLignePreparation copie = *choisies.front();  // the table is rebuilt after a change
  if (!Edition->CreerFilles(copie)) return;
  Actualiser(1);
  // The refresh emptied the selection, so the row is found again by the services it had before the
  // creation.
  ReselectionnerServices(copie.Services);
}

void TFichePreparationService::Supprimer() {
  const std::vector<const TLignePreparation*> choisies = LignesChoisies();
  // Deletion works on one row at a time; none or several do nothing. No row is selected again
  // afterwards.
  if (choisies.size() != 1) return;
  const TLignePreparation copie = *choisies.front();
  if (Edition->SupprimerFilles(copie)) Actualiser(1);
}

void TFichePreparationService::Editer(std::uint8_t colonne, int ligne) {
  const TLignePreparation* r = LigneDe(ligne);
  if (r == nullptr || r->EstEntete()) return;
  // While the list tracks a mouse selection only the course transformation may open.
  const bool cours = colonne == ColPrepNombreCours || colonne == ColPrepDureeCours;
  const TZoKStringList* interne = ListeServicesPRV->ListeInterne();
  if (!cours && interne != nullptr && interne->SuitSelectionSouris()) return;
  // The edits below can lead to the table being rebuilt, which would leave r pointing to a row
  // that no longer exists.
  const TLignePreparation copie = *r;
  bool fait = false;
  switch (colonne) {
    case ColPrepActivation: fait = Edition->BasculerActivation(copie); break;
    case ColPrepDureeClasse:
    case ColPrepDureeReduite:
    case ColPrepDureeDedoublee: fait = Edition->EditerDuree(copie, colonne); break;
    case ColPrepPonderation: fait = Edition->EditerPonderation(copie); break;
    case ColPrepNombreCours:
    case ColPrepDureeCours: {
      // The course transformation also receives the services selected in the list, as a copy that
      // a change of selection in the meantime does not touch.
      const std::set<std::uint32_t> services = Selectionnes;
      // A transformation that is refused or abandoned leaves the rows and the selection alone.
      if (!Edition->TransformerCours(copie, services)) return;
      Actualiser(1);
      ReselectionnerServices(copie.Services);
      return;
    }
    default: return;
  }
  if (fait) Actualiser(1);
}

// Selects the first row whose set is exactly the same: a search for {4, 7} does not stop on a row
// holding only {4}. Selection is then run so that Selectionnes, emptied by Actualiser, and the
// buttons follow. If no row matches, nothing is selected.
void TFichePreparationService::ReselectionnerServices(const std::set<std::uint32_t>& services) {
  if (const TTablePreparation* t = Table())
    for (std::size_t p = 1; p <= t->NombreLignes(); ++p)
      if (t->LigneAffichee(p)->Services == services) {
        ListeServicesPRV->SelectionnerLigne(static_cast<int>(p));
        Selection();
        return;
      }
}

void TFichePreparationService::PeindreTitre(std::uint8_t colonne, TRect& rect) {
  if (colonne >= NombreColonnesPreparation || colonne == ColPrepActivation || ListeServicesPRV->Canevas() == nullptr)
    return;
  QPainter& p = *ListeServicesPRV->Canevas();
  p.save();
  QFont f = p.font();
  f.setBold(true);
  p.setFont(f);
  TRect zone = rect;
  // Both course columns draw the same text centred in the same rectangle, each reaching over its
  // neighbour. With widths 40 and 90 and the first column at 0, the first extends its right edge
  // from 40 to 131 and the second moves its left edge from 41 to 0. The two columns must therefore
  // stay side by side.
  if (colonne == ColPrepNombreCours) {
    // One title over the two course columns.
    zone.Right += ListeServicesPRV->GetLargeurColonneNommee(IdentifiantsColonnesPreparation[ColPrepDureeCours]) + 1;
  } else if (colonne == ColPrepDureeCours) {
    zone.Left -= ListeServicesPRV->GetLargeurColonneNommee(IdentifiantsColonnesPreparation[ColPrepNombreCours]) + 1;
  }
  DessinerTexteCelluleSansFond(p, zone, fpsMarge, fpsDecalage, fpsTexte(fpsTitres[colonne]), DT_CENTER);
  // The ink is read before the pen turns white, because it fills the mark: a square for the
  // reduced duration, a corner triangle for the split one, both at the top right of the cell.
  const QColor encre = p.pen().color();
  if (colonne == ColPrepDureeReduite || colonne == ColPrepDureeDedoublee) {
    QPainterPath marque;
    if (colonne == ColPrepDureeReduite) {
      marque.addRect(rect.Right - 9, rect.Top, 8, 8);
    } else {
      marque.moveTo(rect.Right - 10, rect.Top);
      marque.lineTo(rect.Right - 1, rect.Top);
      marque.lineTo(rect.Right - 1, rect.Top + 9);
      marque.closeSubpath();
    }
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(encre);
    p.drawPath(marque);
  }
  p.restore();
}

// Each cell of a heading row fills its own background. Text drawn from an earlier cell would be
// covered by the next fill, so it waits for the last column and then starts from the left edge of
// the activation column. The font and the pen are changed without being restored, which Peindre
// does.
void TFichePreparationService::PeindreEntete(const TLignePreparation& l, TRect& rect, bool derniere) {
  QPainter& p = *ListeServicesPRV->Canevas();
  TBVbsSkinData* d = ListeServicesPRV->GetBVSkinData();
  const TJeuxCouleurs jeu = d != nullptr ? d->SkinJeuxCouleurs() : JeuCouleursPredefini(0);
  p.fillRect(VersQRect(rect), VersQColor(jeu.Foncee));
  // The text over the whole band, drawn once its last cell is filled.
  if (!derniere) return;
  const int premiere = ListeServicesPRV->XColonneNommee(IdentifiantsColonnesPreparation[ColPrepActivation]);
  const TRect bande{premiere, rect.Top, rect.Right, rect.Bottom};
  QFont f = p.font();
  f.setBold(true);
  f.setPointSize(ContexteKit() != nullptr && EtatAffichages().Application != nullptr && ApplicationKit().GrandesPolices()
                     ? 11
                     : 10);
  p.setFont(f);
  p.setPen(Qt::white);
  DessinerTexteCelluleSansFond(p, bande, fpsMarge, fpsDecalage, QString::fromStdString(Table()->TexteEntete(l)),
                               DT_CENTER);
}

void TFichePreparationService::Peindre(std::uint8_t colonne, int ligne, TRect& rect) {
  const TLignePreparation* r = LigneDe(ligne);
  const TTablePreparation* t = Table();
  if (r == nullptr || t == nullptr || ListeServicesPRV->Canevas() == nullptr) return;
  QPainter& p = *ListeServicesPRV->Canevas();
  // Every path below ends with a restore, so fonts, pens and brushes set for one cell do not reach
  // the next.
  p.save();
  if (r->EstEntete()) {
    PeindreEntete(*r, rect, colonne == ColPrepDureeCours);
    p.restore();
    return;
  }
  const bool consultation = Consultation();
  const TColor fondListe = consultation ? clWhite : TBVSkinListe::CouleurFondSkinListe(ListeServicesPRV->ListeInterne());
  const TColor couleurLigne = TBVSkinListe::CouleurFondLigneSkin(ListeServicesPRV->ListeInterne(), 1, 2);
  // Rows are compared by address, which works because LigneDe and LignesChoisies both point into
  // the same table.
  const bool selectionnee = [&] {
    for (const TLignePreparation* c : LignesChoisies())
      if (c == r) return true;
    return false;
  }();
  // A selected row keeps the background already there. For the others an inactive parent takes the
  // list's colour and an active one the row colour, except that without children its weighting and
  // course cells are white. An active child takes the row colour only outside the subject,
  // modality and pupil duration columns; an inactive child takes the list's colour throughout.
  if (!selectionnee) {
    TColor fond = couleurLigne;
    if (r->EstPere) {
      fond = r->Actif ? couleurLigne : fondListe;
      if (r->Actif && r->NombreDeFils == 0 &&
          (colonne == ColPrepPonderation || colonne == ColPrepNombreCours || colonne == ColPrepDureeCours))
        fond = clWhite;
    } else if (colonne == ColPrepMatiere || colonne == ColPrepModalite || colonne == ColPrepDureeEleve || !r->Actif) {
      fond = fondListe;
    }
    p.fillRect(VersQRect(rect), VersQColor(fond));
    // The brush is kept as well, as remplie reads it to fill cells without content.
    p.setBrush(VersQColor(fond));
  }
  // Child rows are set apart from their parent by a smaller italic font.
  if (!r->EstPere) {
    QFont f = p.font();
    f.setItalic(true);
    f.setPointSize(ContexteKit() != nullptr && EtatAffichages().Application != nullptr &&
                           ApplicationKit().GrandesPolices()
                       ? 8
                       : 7);
    p.setFont(f);
  }
  const auto texte = [&](const std::string& s, int format) {
    DessinerTexteCelluleSansFond(p, rect, fpsMarge, fpsDecalage, QString::fromStdString(s), format);
  };
  // A cell without content: its background alone.
  const auto remplie = [&] { p.fillRect(VersQRect(rect), p.brush()); };
  switch (colonne) {
    case ColPrepActivation:
      // Only parents carry the activation picture.
      if (r->EstPere)
        p.drawImage(rect.Left + 1, rect.Top + 1, r->Actif ? ImageActive : ImageDesactive);
      else if (!r->Actif)
        remplie();
      break;
    case ColPrepMatiere: texte(t->TexteMatiere(*r), 0); break;
    case ColPrepModalite: texte(TTablePreparation::TexteModalite(*r), DT_CENTER); break;
    case ColPrepDureeEleve:
      if (r->EstPere)
        texte(t->TexteDureeEleve(*r), DT_RIGHT);
      else
        remplie();
      break;
    case ColPrepDureeClasse:
    case ColPrepDureeReduite:
    case ColPrepDureeDedoublee: {
      const double duree = colonne == ColPrepDureeClasse    ? r->DureeClasse
                           : colonne == ColPrepDureeReduite ? r->DureeReduite
                                                            : r->DureeDedoublee;
      // A duration that is not above zero shows an empty cell instead of a zero, and no clip
      // either.
      if (!TDuree::Superieur(TDuree(duree), 0.0)) {
        remplie();
        break;
      }
      TRect zone = rect;
      if (r->EnAlignement) {
        p.drawImage(rect.Left + 1, rect.Top, ImageTrombone);
        // The clip starts 1 pixel in and the drawn version is 9 wide, so the text area begins 10
        // pixels further right.
        zone.Left += 10;
      }
      const std::string s = colonne == ColPrepDureeClasse    ? t->TexteDureeClasse(*r)
                            : colonne == ColPrepDureeReduite ? t->TexteDureeReduite(*r)
                                                             : t->TexteDureeDedoublee(*r);
      DessinerTexteCelluleSansFond(p, zone, fpsMarge, fpsDecalage, QString::fromStdString(s), DT_RIGHT);
      break;
    }
    case ColPrepPonderation: texte(t->TextePonderation(*r), DT_RIGHT); break;
    // Without courses the text is centred, to stand apart from real counts, which are aligned to
    // the right.
    case ColPrepNombreCours: texte(t->TexteNombreCours(*r), r->NombreCours == 0 ? DT_CENTER : DT_RIGHT); break;
    case ColPrepDureeCours: texte(t->TexteDureesCours(*r), r->DureesCours.empty() ? DT_CENTER : 0); break;
    default: break;
  }
  p.restore();
}

void EnregistrerFichePreparationService(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(fpsClasse, [base] {
    // The base is asked for at each build, so a window opens on the one current at that time;
    // without a base the build raises before anything is allocated.
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("préparation des services sans base ouverte");
    return static_cast<QWidget*>(new TFichePreparationService(b));
  });
}

void RetirerFichePreparationService() { RetirerClasseFiche(fpsClasse); }

}  // namespace brevanor
