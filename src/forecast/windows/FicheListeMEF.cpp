/*
 * Shows the MEF list in a grid window and lets it be sorted, edited, extended, deleted from and
 * customised, then registers this window and the other forecast windows and prints by class name.
 * The grid's events go to the model TModeleListeMEF, which applies the edit and raises a rebuild
 * flag in its session; Actualiser then refills the shared MEF table from the session's sort and
 * selection and resizes the grid. DefinirColonnes has to run before Actualiser, because it decides
 * the columns, the fixed rows and whether editing is offered. InstallerFichesPrevision and
 * RetirerFichesPrevision are a pair covering the same classes.
 */
#include "forecast/windows/FicheListeMEF.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <stdexcept>

#include "app/application/ApplicationClientServeur.h"
#include "forecast/windows/FicheCalculNombreStructures.h"
#include "forecast/windows/FicheBesoinsMoyens.h"
#include "forecast/windows/FicheDetailMEF.h"
#include "forecast/windows/FicheImpCout.h"
#include "forecast/windows/FicheImpTRMD.h"
#include "forecast/windows/FichePreparationListeClasse.h"
#include "forecast/windows/FichePreparationService.h"
#include "forecast/windows/FicheImpStructurePRV.h"
#include "forecast/windows/FicheStructurePRV.h"
#include "forecast/windows/FicheAffServiceClassePrev.h"
#include "forecast/windows/FicheDetailMEF.h"
#include "forecast/windows/FicheImpRepartitionClassePrev.h"
#include "forecast/windows/FicheImpServicesClassesPrev.h"
#include "print/outputs/ModuleImpressionListes.h"
#include "ui/lists/FicheListeEdition.h"
#include "forecast/windows/FicheListeClassesPrev.h"
#include "forecast/windows/models/ImpressionListeMEF.h"
#include "forecast/windows/models/SessionPrevision.h"
#include "ui/resources/DialoguesImpressionListes.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "kernel/Traduire.h"
#include "model/courses/Mef.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/FormatsTexte.h"
#include "ui/kit/windows/Messages.h"
#include "ui/parameters/FicheParamPrefGenerales.h"
#include "ui/parameters/FicheSaisieNombre.h"
#include "ui/resources/ModificationsListes.h"
#include "ui/resources/EditeurColonnes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/EditeurColonnes.h"
#include "ui/sheets/FormeFicheListe.h"
#include "ui/sheets/members/FichesListesMembres.h"
#include "ui/sheets/models/FormeListe.h"

namespace brevanor {

namespace {

// The first two are the text insets given to each cell drawing; flmEcartTitre is the gap Disposer
// leaves between the title panel and the list panel.
constexpr int flmMarge = 3, flmDecalage = 2, flmEcartTitre = 5;
// Registration, removal and the catalogue membership below all use this one string, so they cannot
// drift apart.
constexpr const char* flmClasse = "TFicheListeMEF";
// The MEF list's number in the column catalogue.
constexpr std::uint8_t flmNumeroListe = 12;

// One grid column before the catalogue is applied. Creation marks the columns that paint something
// in the creation row; the others get an empty painter there.
struct TColonneFicheMEF {
  std::uint8_t Colonne;
  int Largeur;
  bool Creation;
  const char* Hint;  // the header's hint key
};
// The order is the one in which the columns are added. The widths add up to 250 + 5 x 70 = 600,
// which fits the window's initial width of 620; the catalogue's widths are applied afterwards.
constexpr TColonneFicheMEF flmColonnes[] = {{ColMEFLibelle, 250, true, "FicListeMEFHintLibelle"},
                                            {ColMEFCode1, 70, true, "FicListeMEFHintCode1"},
                                            {ColMEFEffectif, 70, false, "FicListeMEFHintEffectif"},
                                            {ColMEFNiveau, 70, false, "FicListeMEFHintNiveau"},
                                            {ColMEFEffectifParClasse, 70, false, "FicListeMEFHintEffectifParClasse"},
                                            {ColMEFCode2, 70, false, "FicListeMEFHintCode2"}};

// The MEF list in the column catalogue: its rows of list 12, editable in work groups 1 and 2.
const TMembreFicheListe flmMembre{flmClasse, flmNumeroListe, GenreAffichageMEF, GroupesTravail({1, 2}),
                                  TTableColonnes::MEF, "ColLibelleMEF"};
// The columns the list always shows and sorts on.
constexpr const char* flmColonnesCles[] = {"ColLibelleMEF", "ColCode1MEF"};

// A key column's catalogue row made available, shown and sortable.
void flmGarderColonneCle(ICatalogueColonnes& catalogue, std::uint8_t groupe, const char* identifiant) {
  constexpr std::uint8_t options = OptionColonneAffichable | OptionColonneAffichee | OptionColonneTriable;
  // Number 0 means the catalogue has no such row for this work group, and nothing is created for
  // it. A row that already has all three options is left unwritten, so rebuilding the columns does
  // not rewrite the catalogue each time. Missing options are added with a bitwise or, which keeps
  // the row's other options: a row that is displayable and shown but not sortable gains only the
  // sortable one.
  const std::uint32_t numero = NumeroLigneCatalogue(catalogue, groupe, flmMembre, identifiant);
  if (numero == 0) return;
  TLigneCatalogueColonne ligne = catalogue.Lire(numero);
  if ((ligne.Options & options) == options) return;
  ligne.Options |= options;
  catalogue.Ecrire(numero, ligne);
}

QString flmTexte(const std::string& t) { return QString::fromStdString(t); }

// Turns the model's alignment into a drawing format: DT_RIGHT for the columns the model aligns
// right, 0 for the rest.
int flmFormat(std::uint8_t colonne) {
  return TModeleListeMEF::AlignementColonne(colonne) == AlignementDroite ? static_cast<int>(DT_RIGHT) : 0;
}

// The kit's services: the shared list services for the questions, messages and chooser, the
// display model for the MEF genre's selection.
class TServicesListeMEFKit : public IServicesListeMEF {
 public:
  bool ConsultationSeule() override { return Kit.ConsultationSeule(); }
  bool Question(const std::string& texte, bool afficher) override { return Kit.Question(texte, afficher); }
  void Information(const std::string& texte) override { AfficherMessage(false, texte, {}, 0, MDBOk); }
  std::int32_t ChoisirDansListe(const TChoixListe& choix) override { return Kit.ChoisirDansListe(choix); }
  void Bip() override { QApplication::beep(); }
  void AppliquerSelectionMEF(const std::vector<std::uint32_t>& mefs) override {
    Kit.RemplacerSelection(GenreAffichageMEF, mefs);
  }
  void ActualiserAffichageCourant() override { Kit.ActualiserListe(0); }
  // The mask received is not passed on: whatever its bits, the call asks the kit for mode 1, where
  // the current display alone uses mode 0.
  void ActualiserAffichages(std::uint8_t) override { Kit.ActualiserListe(1); }
  std::int32_t SaisirValeurNumerique(std::uint8_t genre, std::int32_t& valeur) override {
    // The namespace is spelled out because this method hides the free function of the same name;
    // without it the method would call itself endlessly. The dialog's result becomes 1 for OK and
    // 2 for every other way out.
    return brevanor::SaisirValeurNumerique(genre, valeur) == mrOk ? 1 : 2;
  }
  void SignalerModification() override { SignalerModificationBaseCourante(); }
  std::string NomBaseAdministrative() override { return NomBaseAdministrativeListes(); }

 private:
  TServicesModificationsListesKit Kit;
};

}  // namespace

// What the list customisation reads and asks for the MEF list: the list catalogue (an empty one
// without), the work-group type, its sort column (the shared MEF sort), the MEF columns' default
// widths; once changed, the list's columns are built again.
class TContexteEditeurListeMEF : public IContexteEditeurColonnes {
 public:
  explicit TContexteEditeurListeMEF(TFicheListeMEF& fiche) : Fiche(fiche) {}
  ICatalogueColonnes& Catalogue() override {
    ICatalogueColonnes* c = CatalogueColonnesListes();
    // Vide belongs to this object, so the reference returned stays valid when there is no list
    // catalogue, and the editor then works on an empty one.
    return c != nullptr ? *c : Vide;
  }
  std::uint8_t ModeAffichageCourant() override { return Fiche.Groupe(); }
  bool VueListe(std::uint8_t) override { return false; }
  std::string ColonneTri(std::uint8_t, int niveau) override { return Fiche.Liste()->GetColonneTri(niveau); }
  void SetColonneTri(std::uint8_t, int niveau, const std::string& identifiant) override {
    // The list has a single sort level, so a request for another level is ignored. The choice is
    // kept in the session as a column number, which DefinirColonnes and Actualiser read back.
    if (niveau == 1) Fiche.Modele().Session().ModeTriListeMEF = NumeroColonneMEF(identifiant);
  }
  bool LargeursParDefaut(std::uint8_t, const std::string& identifiant, std::array<std::int32_t, 10>& largeurs) override {
    const std::uint8_t code = NumeroColonneMEF(identifiant);
    // An identifier that is not a MEF column gives code 0; the answer is then false and the
    // caller's widths are left untouched.
    if (code == 0) return false;
    largeurs = brevanor::LargeursParDefaut(TTableColonnes::MEF, code);
    return true;
  }
  int EntreeLargeurCourante() override { return NiveauLargeurCourant(); }
  void RafraichirGroupesDeTravail() override { RafraichirAffichageCourant(); }
  void RafraichirAffichageCourant() override {
    // The columns come first: DefinirColonnes removes and recreates them and may change the number
    // of fixed rows, on which the row numbers of the refilled list depend.
    Fiche.DefinirColonnes();
    Fiche.Actualiser(0);
  }

 private:
  TFicheListeMEF& Fiche;
  TCatalogueColonnesMemoire Vide;
};

std::unique_ptr<IServicesListeMEF> CreerServicesListeMEFKit() { return std::make_unique<TServicesListeMEFKit>(); }

// Builds the panels as children of one another under PanelFenetreMEF, which starts as a child of
// this window and is moved to a host by Installer. The list's events are wired once here, while
// columns and their painters are redone by DefinirColonnes. The base is kept as a plain pointer
// and must outlive the window.
TFicheListeMEF::TFicheListeMEF(TNetBase* base, IServicesListeMEF* services, QWidget* parent)
    : TCustomFicheListe(parent),
      PanelFenetreMEF(new TBVSkinPanel(this)),
      PanelTitreMEF(new TBVSkinPanelTitre(PanelFenetreMEF)),
      PanelListeMEF(new TBVSkinPanel(PanelFenetreMEF)),
      ListeMEF(new TBVSkinListe(PanelListeMEF)),
      Base(base) {
  // ServicesKit owns the default services. Services given by the caller are only pointed to, so
  // the caller must keep them alive as long as the model uses them.
  if (services == nullptr) {
    ServicesKit = std::make_unique<TServicesListeMEFKit>();
    services = ServicesKit.get();
  }
  ModeleListe = std::make_unique<TModeleListeMEF>(base, services);
  resize(620, 400);
  PanelFenetreMEF->BevelOuter = bvNone;
  PanelTitreMEF->SetTypeTitre(TT_Principal);
  // The maximum head counts per structure; every display refreshed when one changed.
  PanelTitreMEF->OnConfigurationClick = [this] {
    if (ChoisirElevesParStructure(Base)) ModeleListe->Servir().ActualiserAffichages(0x0F);
  };
  TBVSkinListe& l = *ListeMEF;
  if (TZoKStringList* interne = l.ListeInterne()) interne->ShowHint = true;
  ContexteEditeur = std::make_unique<TContexteEditeurListeMEF>(*this);
  l.SetAvecBoutonCle(true);
  l.SetAideBoutonCle(flmTexte(TraduireOuCle("FicListeMEFHintPersonnaliser")));
  l.OnBoutonCleClick = [this](QWidget*) { PersonnaliserListe(); };
  l.SetFixedRows(2);
  l.SetNombreTris(1);
  if (TZoKStringList* interne = l.ListeInterne()) {
    interne->SetDefaultRowHeight(16);
    interne->LibelleCreationCourt = flmTexte(TraduireOuCle("FicListeMEFNouveauCourt"));
    interne->LibelleCreationLong = flmTexte(TraduireOuCle("FicListeMEFNouveauLong"));
  }
  l.SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l.SurAvancer = [](QWidget*, TListCoord) { return true; };
  l.SurSelection = [this](QWidget*) { Selection(); };
  l.SurTrierColonnes = [this](QWidget*, TypeTrisChanges) { TrierColonnes(); };
  l.SurSuppression = [this](QWidget*) { ListeMEFSurSuppression(); };
  // Consultation is asked again at each request, so a change of that state after the columns were
  // built still blocks creation, and likewise modification just below.
  l.SurRequeteCreation = [this](QWidget*, TListCoord) { return !ModeleListe->Consultation(); };
  l.SurRequeteModification = [this](QWidget*, TListCoord) { return !ModeleListe->Consultation(); };
  l.SurAfficherInfos = [](QWidget*) {};
  // Column moves and width changes are written to the catalogue.
  EnregistrerChangementsColonnes(l, flmMembre, [this] { return Groupe(); }, [] { return NiveauLargeurCourant(); });
  // The label's cell hints the row's full label, the level's cell the level's label.
  l.SurAccederHint = [this](QWidget*, int, int ligne, std::string& nom, int&) -> QString {
    // A fixed row or a row past the contents has no MEF, and a column other than the label and the
    // level matches no identifier: both cases end with an empty hint.
    const std::uint32_t mef = MEFDeLigne(ligne);
    for (const std::uint8_t c : {std::uint8_t{ColMEFLibelle}, std::uint8_t{ColMEFNiveau}})
      if (mef != 0 && nom == IdentifiantsColonnesMEF[c]) return flmTexte(ModeleListe->TexteCellule(mef, c));
    return {};
  };
  PanelFenetreMEF->hide();
}

// Defaulted at this point because TContexteEditeurListeMEF is a complete type here, which deleting
// it requires.
TFicheListeMEF::~TFicheListeMEF() = default;

// The callback rebuilds the columns and then the rows, in the same order as the editor context
// does.
void TFicheListeMEF::PersonnaliserListe() {
  TFicheEditionDesListes::Personnaliser(*ContexteEditeur, ListeMEF, flmNumeroListe, [this] {
    DefinirColonnes();
    Actualiser(0);
  });
}

// Converts a grid row, counted from 0 with the fixed rows included, into a table position counted
// from 1. With 2 fixed rows, row 2 gives 2 - 2 + 1 = 1, the first MEF, while rows 0 and 1 give -1
// and 0 and so no MEF. The result is 0 too while no table exists.
std::uint32_t TFicheListeMEF::MEFDeLigne(int ligne) const {
  const TListeMEF* t = TableListeMEF();
  const int rang = ligne - ListeMEF->FixedRows() + 1;
  return t != nullptr && rang >= 1 ? t->Contenu.RessourceALaPosition(static_cast<std::uint32_t>(rang)) : 0;
}

// Prepares the list while the panel is hidden, then moves it into the host and shows it. A null
// host leaves the panel where it is, with its current geometry.
void TFicheListeMEF::Installer(QWidget* hote, std::uint16_t options) {
  PanelFenetreMEF->hide();
  DefinirColonnes();
  Actualiser(0);
  // The title panel's caption: the list's label, or its long title where the display asks for it.
  Titre = flmTexte(TraduireOuCle("FicListeMEFLabelMEF"));
  // Both titles must be set before GetTitre is called for the caption below.
  TitreSelection = flmTexte(TraduireOuCle("FicListeMEFTitreLong"));
  if (hote != nullptr) {
    PanelFenetreMEF->setParent(hote);
    PanelFenetreMEF->setGeometry(0, 0, hote->width(), hote->height());
  }
  PanelTitreMEF->SetCaption(GetTitre(options));
  const bool configuration = !ModeleListe->Consultation();
  // In consultation the configuration button is taken away, since it leads to changing the head
  // counts per structure.
  PanelTitreMEF->SetBoutonConfiguration(configuration);
  if (configuration) {
    PanelTitreMEF->SetBoutonConfigurationEnabled(true);
    PanelTitreMEF->SetHintConfiguration(flmTexte(TraduireOuCle("FicListeMEFHintBtnConfiguration")));
  }
  // Qt hides a widget when its parent changes, so the panel has to be shown explicitly after the
  // move. Disposer follows because the host has given it a new size.
  PanelFenetreMEF->show();
  Disposer();
}

// The work group of the display when the window is in a composition, otherwise the group set on
// the window. Catalogue lookups and the editing right both go through it, so they agree on the
// group.
std::uint8_t TFicheListeMEF::Groupe() { return Composition() != nullptr ? TypeGroupe() : GroupeSansComposition; }

// Rebuilds every column from flmColonnes, then overlays the catalogue's settings and the sort. It
// can be called repeatedly, since it starts by removing the existing columns; the rows are left to
// Actualiser.
void TFicheListeMEF::DefinirColonnes() {
  TBVSkinListe& l = *ListeMEF;
  // Two conditions must hold: the base is not in consultation and the work group is one of those
  // declared editable in flmMembre.
  const bool editable = !ModeleListe->Consultation() && ListeEditable(flmMembre, Groupe());
  l.SetZoKOptions(editable ? (AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification) : AvecMultiSelec);
  // An editable list has the titles in row 0 and the creation row in row 1; a read-only list keeps
  // the titles alone. Editer and MEFDeLigne use this number to tell the rows apart.
  l.SetFixedRows(editable ? 2 : 1);
  l.SupprimerColonnes();
  const TPeintreCellule titre = [this](TZoKCustomList*, int c, int r, TListZoKDrawState, TRect& rect) {
    PeindreTitre(c, r, rect);
  };
  for (const TColonneFicheMEF& c : flmColonnes) {
    // Captured by value in the callbacks, which outlive this loop. They therefore work on the
    // model's column number and ignore the position the grid passes, so moving a column does not
    // change what it paints or edits.
    const std::uint8_t colonne = c.Colonne;
    const TRappelEdition editeur = [this, colonne](TZoKCustomList*, int, int r, bool& continuer,
                                                   TypeToucheDeValidation&) { Editer(colonne, r, continuer); };
    TPeintreCellule creation;
    if (c.Creation)
      creation = [this, colonne](TZoKCustomList*, int, int, TListZoKDrawState, TRect& rect) {
        PeindreCreation(colonne, rect);
      };
    l.AjouterColonne(IdentifiantsColonnesMEF[colonne], c.Largeur, {}, editeur,
                     [this, colonne](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
                       Peindre(colonne, r, rect);
                     },
                     creation, titre);
    l.SetColonneModifiable(IdentifiantsColonnesMEF[colonne], editable);
    l.SetHintTitre(IdentifiantsColonnesMEF[colonne], flmTexte(TraduireOuCle(c.Hint)));
  }
  // The catalogue's widths at the width level, places and shown columns; the label and the
  // first code always there, and saved so.
  ICatalogueColonnes* catalogue = CatalogueColonnesListes();
  // Done before the catalogue is applied, so that the rows read next already carry the key
  // options.
  if (catalogue != nullptr)
    for (const char* cle : flmColonnesCles) flmGarderColonneCle(*catalogue, Groupe(), cle);
  const std::vector<TColonneFiche> colonnes =
      AppliquerCatalogueAListe(l, catalogue, Groupe(), flmMembre, NiveauLargeurCourant());
  // Forced again on the grid itself, which also covers a missing catalogue or one without rows for
  // these two columns.
  for (const char* cle : flmColonnesCles) {
    l.SetColonneAffichable(cle, true);
    l.AfficherColonne(cle, true);
  }
  l.SetNombreTris(1);
  // The session's sort is checked against the columns just obtained, so the sort mark is chosen
  // with knowledge of what is displayed.
  l.SetColonneTri(1, ColonneTriEffective(colonnes, ModeleListe->Session().ModeTriListeMEF, flmMembre));
  l.ReappliquerColonnes();
}

void TFicheListeMEF::Placer(const TInfosDisposition&, TRect& rectangle) {
  PanelFenetreMEF->setGeometry(VersQRect(rectangle));
  Disposer();
}

// Puts the title on top, at least 20 high, and gives the rest to the list inside its border. For a
// 620 x 400 panel with a title of 20 and a border of 1, the list panel starts at 25 and is 375
// high, and the list is 618 wide and 400 - 25 - 2 - 4 = 369 high. The zero minimums keep a very
// small panel from giving negative sizes.
void TFicheListeMEF::Disposer() {
  const int l = PanelFenetreMEF->width(), h = PanelFenetreMEF->height();
  const int ht = std::max(PanelTitreMEF->sizeHint().height(), 20);
  PanelTitreMEF->setGeometry(0, 0, l, ht);
  const int haut = ht + flmEcartTitre;
  PanelListeMEF->setGeometry(0, haut, l, std::max(0, h - haut));
  const int b = PanelListeMEF->EpaisseurBordure();
  ListeMEF->setGeometry(b, b, std::max(0, l - 2 * b), std::max(0, h - haut - 2 * b - 4));
}

// Refills the shared table and rebuilds the grid's rows and selection from it. Selections are
// restored from the session, not from the grid, so they follow their MEF when the sort moves the
// rows.
void TFicheListeMEF::Actualiser(std::uint8_t option) {
  TSessionPrevision& s = ModeleListe->Session();
  // The table is shared and may have been made for another base; it is then created again, since
  // its contents would belong to that base.
  if (TableListeMEF() == nullptr || TableListeMEF()->Genre.GetBase() != Base) CreerTableListeMEF(Base);
  // Without a chosen sort the label is used. The criterion is set before the table is filled.
  TableListeMEF()->CritereTri = s.ModeTriListeMEF != ColMEFAucune ? s.ModeTriListeMEF : ColMEFLibelle;
  RemplirListeMEF();
  // Lowered once the table is up to date; otherwise the test at the end of Editer would refill the
  // list after every later edit.
  s.MEFAReconstruire = false;
  TBVSkinListe& l = *ListeMEF;
  l.InitialiserLignes(static_cast<int>(TableListeMEF()->Contenu.NombreLignes()), 2, 0);
  l.ViderSelection();
  for (const std::uint32_t mef : s.MEFsDuDetail)
    if (const std::uint32_t p = TableListeMEF()->Contenu.PositionDeRessource(mef); p != 0)
      l.SelectionnerLigne(static_cast<int>(p));  // the selection counts the rows below the fixed ones
  l.Invalidate();
  (void)option;
}

void TFicheListeMEF::Detacher() {
  PanelFenetreMEF->hide();
  // Taking the panel back from the host matters because Qt destroys children with their parent:
  // left there, it would disappear with the host while this window still points to it.
  PanelFenetreMEF->setParent(this);
}

// Returns the MEF numbers in the order of the grid's selection, leaving out rows without a MEF.
// With 2 fixed rows, selected row 1 becomes grid row 1 + 2 - 1 = 2, which MEFDeLigne reads as
// position 1.
std::vector<std::uint32_t> TFicheListeMEF::MEFsSelectionnes() const {
  std::vector<std::uint32_t> mefs;
  for (int i = 1; i <= ListeMEF->NombreLignesSelectionnees(); ++i)
    // The selection counts the rows below the fixed ones from 1.
    if (const std::uint32_t m = MEFDeLigne(static_cast<int>(ListeMEF->LigneSelectionnee(i)) + ListeMEF->FixedRows() - 1);
        m != 0)
      mefs.push_back(m);
  return mefs;
}

void TFicheListeMEF::Selection() { ModeleListe->SelectionChangee(MEFsSelectionnes()); }

void TFicheListeMEF::ListeMEFSurSuppression() {
  // The event can arrive while the list is read-only, so the right is checked against the options
  // set by DefinirColonnes.
  if ((ListeMEF->ZoKOptions() & AvecSuppression) == 0) return;
  // The model made the MEF that remain the selection: the refilled rows select them again.
  if (!ModeleListe->Supprimer(MEFsSelectionnes()).empty()) Actualiser(0);
}

void TFicheListeMEF::TrierColonnes() {
  // The grid's sort is stored as a column number in the session first, because Actualiser takes
  // its criterion from there and not from the grid.
  ModeleListe->Session().ModeTriListeMEF = NumeroColonneMEF(ListeMEF->GetColonneTri(1));
  Actualiser(0);
}

// Edits one cell: the level through the model's chooser, the other columns through a text editor
// in the cell. The model receives the typed text and decides what is accepted; MEF 0 tells it that
// the creation row is being edited.
void TFicheListeMEF::Editer(std::uint8_t colonne, int ligne, bool& continuer) {
  // Set first so that each early return stops the edit from moving on; only the model's answer at
  // the end can allow the next cell.
  continuer = false;
  TBVSkinListe& l = *ListeMEF;
  // The creation row is the last fixed one: row 1 when there are 2. The option is tested too,
  // because in a read-only list with 1 fixed row the same formula gives the title row 0.
  const bool creation = ligne == l.FixedRows() - 1 && (l.ZoKOptions() & AvecCreation) != 0;
  const std::uint32_t mef = creation ? 0 : MEFDeLigne(ligne);
  if ((!creation && mef == 0) || l.ListeInterne() == nullptr) return;
  TModeleListeMEF& m = *ModeleListe;
  TEditionMEF e;
  if (colonne == ColMEFNiveau) {
    e = m.ChoisirNiveau(mef);
  } else {
    const TypeLigneListeMEF& tampon = m.Session().TamponMEF;
    const TypeLigneListeMEF ligneMEF = LireLigneListeMEF(Base, mef);
    // The creation row starts from the session's buffer for the label and the first code, so what
    // was already entered for the new MEF reappears. The length passed to the editor stays 3 for
    // both head counts and is replaced for the label and the codes.
    std::string initial;
    int longueur = 3;
    switch (colonne) {
      case ColMEFLibelle: initial = creation ? tampon.Libelle : ligneMEF.Libelle, longueur = 40; break;
      case ColMEFCode1: initial = creation ? tampon.Code1 : ligneMEF.Code1, longueur = 6; break;
      case ColMEFCode2: initial = ligneMEF.Code2, longueur = 5; break;
      case ColMEFEffectif: initial = std::to_string(ligneMEF.Effectif); break;
      default: initial = std::to_string(ligneMEF.EffectifParClasse); break;
    }
    QString texte = flmTexte(initial);
    TypeToucheDeValidation touche = tvAucune;
    // The editor is placed by displayed position, which differs from the order of flmColonnes once
    // columns have been moved or hidden.
    const int c = l.NumeroColonneAffichee(l.GetRangColonneNommee(IdentifiantsColonnesMEF[colonne]));
    TSaisieCellule saisie;
    saisie.Validee = EditerCelluleTexte(l.ListeInterne(), 0, c, ligne, longueur, true, false, nullptr, touche, texte);
    saisie.Texte = texte.toStdString();
    // No validation key means the cell was left some other way, and the model is told so through
    // SortieAilleurs.
    saisie.Sortie = touche == tvAucune ? SortieAilleurs : 0;
    switch (colonne) {
      case ColMEFLibelle: e = m.EditerLibelle(mef, saisie); break;
      case ColMEFCode1: e = m.EditerCode(mef, saisie); break;
      case ColMEFCode2: e = m.EditerCode2(mef, saisie); break;
      case ColMEFEffectif: e = m.EditerEffectif(mef, saisie); break;
      default: e = m.EditerEffectifParClasse(mef, saisie); break;
    }
  }
  continuer = e.Suivante;
  // The model raises this flag when the table no longer matches the base; without it the rows are
  // kept and the list is not refilled.
  if (m.Session().MEFAReconstruire) Actualiser(0);
}

// Draws a header in bold, with the catalogue's long or short title according to the room in the
// cell. Unlike the cell painters, it relies on the displayed column, counted from 0 here and from
// 1 by GetNomColonneAffichee.
void TFicheListeMEF::PeindreTitre(int colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeMEF;
  if (ligne != 0 || l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr) return;
  QPainter& p = *l.ListeInterne()->Canevas();
  const std::string id = l.GetNomColonneAffichee(colonne + 1);
  // The identifier serves as both titles when there is no catalogue or no exact row for this
  // column and work group.
  std::string longue = id, courte = id;
  if (ICatalogueColonnes* catalogue = CatalogueColonnesListes()) {
    TLigneCatalogueColonne cle;
    cle.Genre = Groupe();
    cle.Reserve = CibleColonneEcran;
    cle.NumeroListe = flmNumeroListe;
    cle.Identifiant = id;
    std::uint32_t n = 0;
    // The search moves the catalogue's current position; saving and restoring it around the search
    // keeps painting from disturbing another user of the catalogue.
    catalogue->EmpilerPosition();
    if (catalogue->Chercher(cle, n) == TStatutCatalogue::Exact) {
      const TLigneCatalogueColonne ligneCatalogue = catalogue->Lire(n);
      longue = ligneCatalogue.TitreLong;
      courte = ligneCatalogue.TitreCourt;
    }
    catalogue->DepilerPosition();
  }
  const QFont avant = p.font();
  QFont f = avant;
  f.setBold(true);
  p.setFont(f);
  // Measured after the bold font is set, as bold text is usually wider and the choice of title
  // would otherwise be made on too small a width.
  const int large = p.fontMetrics().horizontalAdvance(flmTexte(longue));
  DessinerTexteCellule(p, rect, flmMarge, flmDecalage,
                       flmTexte(TModeleListeMEF::TexteTitre(longue, courte, large, rect.Right - rect.Left)), DT_CENTER);
  // The painter is shared by the cells, so its font is put back; otherwise the following cells
  // would be drawn in bold.
  p.setFont(avant);
}

void TFicheListeMEF::Peindre(std::uint8_t colonne, int ligne, TRect& rect) {
  TBVSkinListe& l = *ListeMEF;
  if (l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr) return;
  const std::uint32_t mef = MEFDeLigne(ligne);
  if (mef == 0) return;
  DessinerTexteCellule(*l.ListeInterne()->Canevas(), rect, flmMarge, flmDecalage,
                       flmTexte(ModeleListe->TexteCellule(mef, colonne)), flmFormat(colonne));
}

// Paints the creation row's cell. The model supplies the text and its weight from the column and
// from whether a creation is under way; bold text is centred, plain text is drawn with format 0,
// and an empty text draws nothing.
void TFicheListeMEF::PeindreCreation(std::uint8_t colonne, TRect& rect) {
  TBVSkinListe& l = *ListeMEF;
  if (l.ListeInterne() == nullptr || l.ListeInterne()->Canevas() == nullptr) return;
  QPainter& p = *l.ListeInterne()->Canevas();
  bool gras = false;
  const bool enSaisie = l.ListeInterne()->Activite() == TActiviteListe::Creation;
  const QString texte = flmTexte(ModeleListe->TexteCreation(colonne, enSaisie, gras));
  if (texte.isEmpty()) return;
  const QFont avant = p.font();
  QFont f = avant;
  f.setBold(gras);
  p.setFont(f);
  DessinerTexteCellule(p, rect, flmMarge, flmDecalage, texte, gras ? static_cast<int>(DT_CENTER) : 0);
  p.setFont(avant);
}

// The source is called at each build and not at registration, so the window gets the base open at
// that moment. Without one the build throws, since the window cannot work on a null base.
void EnregistrerFicheListeMEF(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(flmClasse, [base] {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("liste des MEF sans base ouverte");
    return static_cast<QWidget*>(new TFicheListeMEF(b));
  });
}

void RetirerFicheListeMEF() { RetirerClasseFiche(flmClasse); }

namespace {

// The MEF list print's contents with the printed-column services it reads, owned together by
// the dialog.
class TContenuMEFKit : private TServicesImpressionListesKit, public TContenuImpressionMEF {
 public:
  // The services are the first base class and so are built before the contents, whatever the order
  // of this list.
  TContenuMEFKit(TContexteListes& listes, TNetBase* base)
      : TServicesImpressionListesKit(listes), TContenuImpressionMEF(base) {}
  IServicesColonnesImprimees& ServicesColonnes() { return Colonnes; }
};

void flmEnregistrerImpressionMEF() {
  EnregistrerClasseFiche(ClasseImpressionMEF, []() -> QWidget* {
    const auto [listes, base] = ApplicationListesImpression(ClasseImpressionMEF);
    auto contenu = std::make_unique<TContenuMEFKit>(*listes, base);
    // Taken before contenu is moved into the dialog. The object stays at the same address, so the
    // reference remains valid as long as the dialog owns it; the text below is also computed first
    // because it reads contenu.
    IServicesColonnesImprimees& colonnes = contenu->ServicesColonnes();
    const std::string rien = contenu->Comptes()[2] == 0 ? TraduireOuCle("WinImpressionAucuneDonneeAImprimer") : "";
    return TFicheImpStructureListe::Creer(DialogueImpressionMEF, std::move(contenu), colonnes,
                                          listes->Catalogue.TypeGroupeCourant, rien, false);
  });
}

}  // namespace

// Registers the forecast windows and prints. The sources passed along are functions evaluated at
// each build, so this can run before a base is open.
void InstallerFichesPrevision() {
  const auto base = []() -> TNetBase* {
    // The kit's context and application are tested before ApplicationKit is called, and the cast
    // gives null for another kind of application. Each failure ends in a null base, which the
    // print builders below turn into an exception.
    auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                            ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                            : nullptr;
    return application != nullptr ? application->Contexte().BaseExistante(application->NumeroBasePrincipale()) : nullptr;
  };
  EnregistrerFicheListeMEF(base);
  EnregistrerFicheDetailMEF(base);
  EnregistrerFichePreparationService(base);
  // The preparation's class list over the program's list module: its class share, its commands.
  const auto module = []() -> TModuleListesApplication* {
    auto* application = ContexteKit() != nullptr && EtatAffichages().Application != nullptr
                            ? dynamic_cast<TApplicationClientServeur*>(&ApplicationKit())
                            : nullptr;
    return application != nullptr ? dynamic_cast<TModuleListesApplication*>(application->ModuleListes()) : nullptr;
  };
  EnregistrerFichePreparationListeClasse(
      [module]() -> TContexteListeClasses* {
        // The module is looked up again at each call, and its absence gives a null context here as
        // well as for the commands.
        TModuleListesApplication* m = module();
        return m != nullptr ? m->Contexte().Classes.get() : nullptr;
      },
      [module]() -> TContexteCommandesClasses* {
        TModuleListesApplication* m = module();
        return m != nullptr ? &m->CommandesClasses() : nullptr;
      });
  EnregistrerFicheStructurePRV(base);
  EnregistrerFicheImpStructurePRV(base);
  InstallerFicheCalculNombreStructures();
  EnregistrerFicheListeClassePrev(base);
  EnregistrerFicheAffServiceClassePrev(base);
  flmEnregistrerImpressionMEF();
  EnregistrerClasseFiche(ClasseFicheImpServicesClassesPrev, [base]() -> QWidget* {
    TNetBase* b = base();
    if (b == nullptr) throw std::runtime_error("impression des services des classes prévisionnelles sans base ouverte");
    return TFicheImpStructureClassesPRVServices::Creer(b, EnvironnementImpressionProgramme());
  });
  EnregistrerClasseFiche(ClasseFicheImpServicesMEF, [base]() -> QWidget* {
    TNetBase* b = base();
    if (b == nullptr) throw std::runtime_error("impression des services des MEF sans base ouverte");
    return TFicheImpStructureMEFServices::Creer(b, EnvironnementImpressionProgramme());
  });
  EnregistrerClasseFiche(ClasseFicheImpRepartitionClassePrev, [base]() -> QWidget* {
    TNetBase* b = base();
    if (b == nullptr) throw std::runtime_error("impression de la répartition des effectifs sans base ouverte");
    return TFicheImpRepartitionClassePrev::Creer(b, EnvironnementImpressionProgramme());
  });
  EnregistrerFicheBesoinsMoyens(base);
  EnregistrerFicheImpTRMD(base);
  EnregistrerFicheImpCout(base);
}

// Has a removal for each registration made by InstallerFichesPrevision; a class added there needs
// its line here too, or its builder would stay registered.
void RetirerFichesPrevision() {
  RetirerClasseFiche(ClasseFicheImpCout);
  RetirerClasseFiche(ClasseFicheImpTRMD);
  RetirerFicheBesoinsMoyens();
  RetirerClasseFiche(ClasseImpressionMEF);
  RetirerClasseFiche(ClasseFicheImpServicesClassesPrev);
  RetirerClasseFiche(ClasseFicheImpServicesMEF);
  RetirerClasseFiche(ClasseFicheImpRepartitionClassePrev);
  RetirerFicheAffServiceClassePrev();
  RetirerFicheListeClassePrev();
  RetirerFicheCalculNombreStructures();
  RetirerFicheStructurePRV();
  RetirerFicheImpStructurePRV();
  RetirerFichePreparationService();
  RetirerFichePreparationListeClasse();
  RetirerFicheDetailMEF();
  RetirerFicheListeMEF();
}

}  // namespace brevanor
