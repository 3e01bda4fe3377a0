/*
 * Shows an anchored list of the students found in the resources selected in the current display,
 * and makes the student picked there drive the week timetable. AfficherSelectionEleves creates the
 * window, publishes it through lesEtat and puts it in place of the students' current list;
 * MasquerSelectionEleves takes these steps back. Lignes holds the student numbers in display
 * order, and the grid's rows are positions in it, so selections are carried as student numbers
 * whenever the rows are refilled or sorted. A pick goes through AppliquerEleveChoisi to the
 * students' shared selection, then to the week timetable's student, then to the refreshes.
 * RemplirSelection, TrierColonnes and AppliquerEleveChoisi do nothing until Installer has set
 * Installe.
 */
#include "daily/windows/ListeElevesSelectionFiche.h"

#include <algorithm>
#include <set>

#include "app/application/ApplicationClientServeur.h"
#include "daily/windows/GrilleSemaineFiche.h"
#include "daily/windows/models/ListeElevesSelectionModele.h"
#include "kernel/Traduire.h"
#include "model/courses/Eleves.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "ui/displays/AffichagesProgramme.h"
#include "ui/displays/BasesProgramme.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/controls/Titres.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/ColonnesFicheListe.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ContexteListes.h"
#include "ui/resources/models/CatalogueListes.h"
#include "ui/resources/models/TriListes.h"
#include "ui/sheets/FormeFicheListe.h"

namespace brevanor {

namespace {

constexpr std::uint8_t lesGenreEleves = 4;  // the students' display genre
constexpr int lesHauteurTitre = 20;

// The ten columns, 90 pixels wide, with their hints.
const std::vector<TColonneFicheListe>& lesColonnes() {
  using namespace coleleves;
  // Built at the first call and kept until the program ends, so the returned reference stays valid
  // for the callers that iterate over it.
  static const std::vector<TColonneFicheListe> colonnes{
      {Nom, 90, "FicListeEleveHintNomEleve"},
      {Prenom, 90, "FicListeEleveHintPrenomEleve"},
      {Naissance, 90, "FicListeEleveDateDeNaissance"},
      {Sexe, 90, "FicListeEleveSexeFM"},
      {Classe, 90, "FicListeEleveClasse"},
      {Majeur, 90, "FicListeEleveIndiqueMajeur"},
      {NoNation, 90, "FicListeEleveHintNumNationalEleve"},
      {Formation, 90, ""},
      {Groupes, 90, "FicListeEleveGroupe"},
      {Options, 90, "FicListeEleveOption"}};
  return colonnes;
}

// The program's students' sort settings, or the window's own when no list module runs.
TReglagesListes& lesReglages() {
  if (TApplicationClientServeur* application = ApplicationProgramme())
    if (TContexteListes* listes = ContexteListesDe(*application)) return listes->Reglages;
  // Static because a reference to it is returned; the sort columns chosen without a list module
  // thus last from one showing of the list to the next.
  static TReglagesListes propres;
  return propres;
}

// The kind of the current display's work group (0 outside the displays).
std::uint8_t lesGroupeCourant() {
  if (ContexteKit() == nullptr) return 0;
  TGroupesDeTravailApp* groupes = EtatAffichages().Groupes;
  TAffichage* affichage = groupes != nullptr ? groupes->AffichageCourant() : nullptr;
  // A work group of another type makes the cast give null, which ends in kind 0 like a missing
  // group or display.
  auto* groupe = affichage != nullptr ? dynamic_cast<TGroupeDeTravailApp*>(affichage->GroupeDeTravail()) : nullptr;
  return groupe != nullptr ? groupe->TypeGroupe : 0;
}

// The displays' kit selection of the current display genre, as resources.
std::vector<std::pair<std::uint8_t, std::uint32_t>> lesSelectionProgramme() {
  std::vector<std::pair<std::uint8_t, std::uint32_t>> s;
  TApplicationClientServeur* application = ApplicationProgramme();
  if (application == nullptr || ContexteKit() == nullptr) return s;
  const std::uint8_t genreAffichage = GenreAffichageCourant();
  const std::uint32_t n = NombreElementsSelectionnesProgramme(genreAffichage);
  for (std::uint32_t i = 0; i < n; ++i) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    // Elements without a resource are skipped, so the result can be shorter than n; the others
    // keep the order of the selection.
    if (RessourceElementSelectionneProgramme(*application, genreAffichage, i, genre, ressource) && ressource != 0)
      s.emplace_back(genre, ressource);
  }
  return s;
}

// The list shown and the students' list it took the place of.
struct TEtatSelectionEleves final : ISelectionElevesAncree {
  // A QPointer becomes null by itself when the window is destroyed, hence the null tests before
  // each use.
  QPointer<TFicheListeElevesSelection> Fiche;
  // Reference keeps the shown window alive; Precedente is the list to put back when it is hidden.
  std::shared_ptr<IAffichageListe> Reference, Precedente;
  bool AvecLignesSelectionnees() override { return Fiche != nullptr && Fiche->AvecLignesSelectionnees(); }
  // Read from the week timetable's state, not from the grid's rows; it is 0 when no student is
  // chosen.
  std::uint32_t EleveCourant() override { return EtatGrilleSemaine().EleveSelectionne; }
  void Rafraichir(bool avecSelection) override {
    if (Fiche != nullptr) Fiche->RemplirSelection(avecSelection);
  }
};
TEtatSelectionEleves& lesEtat() {
  static TEtatSelectionEleves etat;
  return etat;
}

}  // namespace

// The content is created first because the base class takes it by reference; ContenuPropre then
// keeps its address.
TFicheListeElevesSelection::TFicheListeElevesSelection(TNetBase* base, TReglagesListes& reglages, QWidget* parent)
    : TCustomFicheListeEleves(*new TContenuListeElevesRessources(base), reglages, parent), ContenuPropre(&Contenu) {
  setObjectName("FicheListeElevesSelection");
  Titre = QString::fromStdString(TraduireOuCle("FicLstSelectionElevesTitre"));
  TitreSelection = Titre;
  PanelElevesSelection = new TBVSkinPanel(this);
  PanelElevesSelection->setObjectName("PanelElevesSelection");
  PanelTitreElevesSelection = new TBVSkinPanelTitre(PanelElevesSelection);
  PanelTitreElevesSelection->SetTypeTitre(TT_Principal);
  PanelTitreElevesSelection->SetCaption(Titre);
  PanelListeElevesSelection = new TBVSkinPanel(PanelElevesSelection);
  // Qt hides a widget when its parent changes; the show() at the end of AppliquerColonnes makes
  // the control visible again.
  Controle->setParent(PanelListeElevesSelection);
  Controle->ListeInterne()->SetDefaultRowHeight(19);
  Controle->SetNombreTris(2);
  Controle->SetLibelleTri(1, TraduireOuCle("WinConstTri1"));
  Controle->SetLibelleTri(2, TraduireOuCle("WinConstTri2"));
  Controle->SurSelection = [this](QWidget*) { AppliquerEleveChoisi(); };
  Controle->SurAfficherInfos = [this](QWidget*) { AfficherInfos(); };
  Controle->SurParseur = [this](QWidget*, const QString& texte) { return RechercherTexteSelection(texte.toStdString()); };
  Controle->SurTrierColonnes = [this](QWidget*, TypeTrisChanges changes) { TrierColonnes(changes); };
  // Reversing a sort follows the same path as changing its column.
  Controle->SurInverserTri = Controle->SurTrierColonnes;
  // Default sources, called at the time of use: a function put in their place before Installer is
  // the one that AppliquerColonnes and RemplirSelection call.
  SelectionAffichage = lesSelectionProgramme;
  GroupeCatalogue = lesGroupeCourant;
  ContextePeintres = &Titres;
  PanelElevesSelection->hide();
}

// The body runs before the members and the base class are destroyed, so nothing in their
// destruction can still reach Titres through this pointer.
TFicheListeElevesSelection::~TFicheListeElevesSelection() { ContextePeintres = nullptr; }

void TFicheListeElevesSelection::Installer(QWidget* parent, std::uint16_t mode) {
  PanelElevesSelection->hide();
  // Changing the parent hides the panel again, so it is shown once its contents are laid out.
  PanelElevesSelection->setParent(parent);
  AppliquerColonnes();
  RemplirSelection(false);
  // Bit 0 of mode hides the title bar: modes 0 and 2 show it, 1 and 3 hide it. This comes before
  // DisposerPanneaux, which leaves room for the title according to its visibility.
  PanelTitreElevesSelection->setVisible((mode & 1) == 0);
  PanelTitreElevesSelection->SetCaption(GetTitre(mode));
  if (parent != nullptr) PanelElevesSelection->setGeometry(parent->rect());
  DisposerPanneaux();
  PanelElevesSelection->show();
  Installe = true;
  if (ContexteKit() != nullptr) AppliquerSelection(SelectionsParGenre()[lesGenreEleves].Selection);
}

void TFicheListeElevesSelection::Desinstaller() {
  if (!Installe) return;
  PanelElevesSelection->hide();
  // Cleared before the rows are emptied: a SurSelection raised by that would return at once in
  // AppliquerEleveChoisi and not overwrite the students' shared selection.
  Installe = false;
  // Reset before the timetable is refreshed, so that the refresh no longer finds a chosen student.
  EtatGrilleSemaine().EleveSelectionne = 0;
  // The week timetable shows the displays' resource again.
  if (TFicheGrilleZokSemaine* semaine = FicheGrilleZokSemaine(); semaine != nullptr && semaine->isVisible())
    semaine->Actualiser(0);
  // Back under this window, the panel is destroyed with it and no longer depends on the host
  // widget's lifetime.
  PanelElevesSelection->setParent(this);
  PanelElevesSelection->show();
  Lignes.clear();
  Controle->ViderSelection();
  Controle->SetRowCount(Controle->FixedRows());
}

void TFicheListeElevesSelection::AppliquerColonnes() {
  // Hidden while the columns and rows are rebuilt, and shown again at the end.
  Controle->hide();
  EnregistrerColonnes(lesColonnes());
  // The students' list catalogue of the work group gives the widths at the current size
  // class, the ranks and which columns show.
  std::vector<TColonneFiche> colonnes;
  // When the member is not found, colonnes stays empty and the sort test below accepts whichever
  // of the ten columns is asked.
  if (const TMembreFicheListe* membre = MembreFicheListe("TFicheListeEleves"))
    colonnes = AppliquerCatalogueAListe(*Controle, CatalogueColonnesListes(), GroupeCatalogue ? GroupeCatalogue() : 0,
                                        *membre, ContexteKit() != nullptr ? EtatAffichages().DispositionCourante.IndexNiveau : 0);
  // The shared sort columns when this list shows them, else the name and the first name.
  const auto identifiants = IdentifiantsColonnes(TTableColonnes::Eleves);
  // A column can carry the sort if it is one of the ten and the catalogue does not mark it as
  // unauthorised or not shown; a column absent from the catalogue's answer counts as shown.
  const auto montre = [&](std::uint8_t code) {
    // The code indexes identifiants, so it is checked before the read.
    if (code >= identifiants.size()) return false;
    const std::string identifiant = identifiants[code];
    return std::any_of(lesColonnes().begin(), lesColonnes().end(),
                       [code](const TColonneFicheListe& c) { return c.Numero == code; }) &&
           std::none_of(colonnes.begin(), colonnes.end(), [&](const TColonneFiche& c) {
             return c.Identifiant == identifiant && !(c.Autorisee && c.Affichee);
           });
  };
  // With Classe saved as first sort column but hidden here, c1 becomes Nom. The settings
  // themselves are left unchanged, so the saved choice applies again once the column is shown.
  const std::uint8_t c1 = montre(Reglages.CritereTriEleves1) ? Reglages.CritereTriEleves1 : coleleves::Nom;
  const std::uint8_t c2 = montre(Reglages.CritereTriEleves2) ? Reglages.CritereTriEleves2 : coleleves::Prenom;
  if (c1 < identifiants.size()) Controle->SetColonneTri(1, identifiants[c1]);
  if (c2 < identifiants.size()) Controle->SetColonneTri(2, identifiants[c2]);
  Controle->ReappliquerColonnes();
  Controle->SetRowCount(Controle->FixedRows() + static_cast<int>(Lignes.size()));
  Controle->show();
}

void TFicheListeElevesSelection::Placer(const TInfosDisposition&, TRect& rectangle) {
  // The rectangle goes to the panel, which sits under the host's widget, not to this window.
  PanelElevesSelection->setGeometry(VersQRect(rectangle));
  DisposerPanneaux();
}

void TFicheListeElevesSelection::resizeEvent(QResizeEvent* e) {
  TCustomFicheListeEleves::resizeEvent(e);
  DisposerPanneaux();
}

// With the title, a 300 by 400 panel gives a title of 20, a list panel starting at 25 and 375
// high, and a control of 296 by 369. Without it the list panel takes the full 400 and the control
// is 394 high.
void TFicheListeElevesSelection::DisposerPanneaux() {
  const int w = PanelElevesSelection->width(), h = PanelElevesSelection->height();
  int haut = 0;
  // isVisibleTo tells whether the title would show once the panel does; isVisible would be false
  // here while the panel is still hidden, as it is when Installer calls.
  if (PanelTitreElevesSelection->isVisibleTo(PanelElevesSelection)) {
    PanelTitreElevesSelection->setGeometry(0, 0, w, lesHauteurTitre);
    haut = lesHauteurTitre + 5;
  }
  // The floor at 0 keeps a panel smaller than its margins from giving negative sizes.
  PanelListeElevesSelection->setGeometry(0, haut, w, std::max(0, h - haut));
  const int bord = 2;
  Controle->setGeometry(bord, bord, std::max(0, w - 2 * bord), std::max(0, h - haut - 2 * bord - 2));
}

void TFicheListeElevesSelection::RemplirSelection(bool appliquer) {
  TNetBase* base = Contenu.GetBase();
  if (!Installe || base == nullptr || TEleve::Table(base) == nullptr) return;
  // Kept as student numbers before Lignes is replaced, since the same row may then hold someone
  // else.
  TypeTableauIndices selection;
  LireSelection(selection);
  Lignes = ElevesDeLaSelection(SourceElevesDeLaBase(base), SelectionAffichage ? SelectionAffichage()
                                                                             : std::vector<std::pair<std::uint8_t, std::uint32_t>>{});
  TrierLignes();
  Controle->ViderSelection();
  Controle->SetRowCount(Controle->FixedRows() + static_cast<int>(Lignes.size()));
  // Students no longer in the list drop out of the selection here.
  AppliquerSelection(selection);
  // If none of the formerly selected students remains, this publishes student 0.
  if (appliquer) AppliquerEleveChoisi();
  AfficherInfos();
}

void TFicheListeElevesSelection::TrierColonnes(std::uint8_t changements) {
  if (!Installe) return;
  TTriElevesSelection tri{Reglages.CritereTriEleves1, Reglages.CritereTriEleves2, 6};
  // Bit 0 of the changes becomes 2 and bit 1 becomes 4, other bits being ignored: 1 gives 2, 3
  // gives 6.
  const int drapeaux = ((changements & 1) != 0 ? 2 : 0) | ((changements & 2) != 0 ? 4 : 0);
  ChangerTriElevesSelection(tri, drapeaux, colonnes::NumeroColonneEleve(Controle->GetColonneTri(1)),
                            colonnes::NumeroColonneEleve(Controle->GetColonneTri(2)));
  // Written back to the settings, where AppliquerColonnes reads the sort columns the next time.
  Reglages.CritereTriEleves1 = static_cast<std::uint8_t>(tri.Colonne1);
  Reglages.CritereTriEleves2 = static_cast<std::uint8_t>(tri.Colonne2);
  // The sort moves students to other rows, so the selection is read before it and applied again
  // after it.
  TypeTableauIndices selection;
  LireSelection(selection);
  TrierLignes();
  AppliquerSelection(selection);
}

void TFicheListeElevesSelection::TrierLignes() {
  std::vector<TLigneTriEleve> lignes;
  // The keys start empty; TrierTableEleves receives the rows by pointer and the sort below
  // compares their keys.
  for (const std::uint32_t e : Lignes) lignes.push_back({e, {}, {}});
  // The columns come from the control, not from the settings; a code of 0 falls back to Nom for
  // the first level and Prenom for the second.
  const std::uint8_t c1 = colonnes::NumeroColonneEleve(Controle->GetColonneTri(1));
  const std::uint8_t c2 = colonnes::NumeroColonneEleve(Controle->GetColonneTri(2));
  std::uint8_t options = OptionTriNiveau1 | OptionTriNiveau2;
  TrierTableEleves(Contenu.GetBase(), Contenu.Textes(), &lignes, options, c1 != 0 ? c1 : coleleves::Nom,
                   c2 != 0 ? c2 : coleleves::Prenom, TypeGroupeTri);
  // Orders by first key, then by second: (B,1), (A,2), (A,1) becomes (A,1), (A,2), (B,1). Being
  // stable, it leaves rows with equal keys in the order they had.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneTriEleve& a, const TLigneTriEleve& b) {
    return a.Cle1 != b.Cle1 ? a.Cle1 < b.Cle1 : a.Cle2 < b.Cle2;
  });
  Lignes.clear();
  for (const TLigneTriEleve& l : lignes) Lignes.push_back(l.Eleve);
  Controle->Invalidate();
}

int TFicheListeElevesSelection::RechercherTexteSelection(const std::string& texte) const {
  TNetBase* base = Contenu.GetBase();
  // The name is read from the base for each student compared; a record that cannot be read gives
  // an empty text.
  return RechercherEleveSelection(Lignes, texte, [base](std::uint32_t eleve) {
    TypeEleve e;
    return TEleve::LireArticle(base, eleve, e) ? LireTexteCourt(&e.Nom) : std::string();
  });
}

std::uint32_t TFicheListeElevesSelection::EleveDeLigne(int ligne) const {
  const std::uint32_t p = PositionDeLigneGrille(*Controle->ListeInterne(), ligne);
  // Positions start at 1 and Lignes at 0: position 3 reads Lignes[2]. A position of 0 or past the
  // end gives student 0, meaning none.
  return p >= 1 && p <= Lignes.size() ? Lignes[p - 1] : 0;
}

// The reverse of EleveDeLigne; -1 when the student is not in the list.
int TFicheListeElevesSelection::LigneDEleve(std::uint32_t eleve) const {
  const auto i = std::find(Lignes.begin(), Lignes.end(), eleve);
  return i == Lignes.end() ? -1
                           : LigneGrilleDePosition(*Controle->ListeInterne(),
                                                   static_cast<std::uint32_t>(i - Lignes.begin()) + 1);
}

void TFicheListeElevesSelection::LireSelection(TypeTableauIndices& elements) {
  elements.Liberer();
  // The set removes duplicates and sorts by student number: rows selected in the order 40, 12 come
  // out as 12, 40. The result therefore does not tell which row comes first.
  std::set<std::uint32_t> eleves;
  for (int i = 1; i <= Controle->NombreLignesSelectionnees(); ++i)
    if (const std::uint32_t p = PositionSelectionnee(*Controle->ListeInterne(), i); p >= 1 && p <= Lignes.size())
      eleves.insert(Lignes[p - 1]);
  for (const std::uint32_t e : eleves) elements.Ajouter(e);
}

void TFicheListeElevesSelection::AppliquerSelection(const TypeTableauIndices& elements) {
  Controle->ViderSelection();
  // Students absent from Lignes are skipped without error, so a selection made in another list can
  // be passed as it is.
  for (std::size_t i = 0; i < elements.Nombre(); ++i)
    if (const auto l = std::find(Lignes.begin(), Lignes.end(), elements.Elements()[i]); l != Lignes.end())
      SelectionnerPosition(*Controle->ListeInterne(), static_cast<std::uint32_t>(l - Lignes.begin()) + 1);
  Controle->Invalidate();
}

int TFicheListeElevesSelection::ElementsAffiches(TypeTableauIndices& elements) {
  TCustomFicheListe::ElementsAffiches(elements);
  // Added in display order, after whatever the base class call leaves in the array; the returned
  // count covers the whole array.
  for (const std::uint32_t e : Lignes) elements.AjouterALaFin(e);
  return static_cast<int>(elements.Nombre());
}

bool TFicheListeElevesSelection::AvecLignesSelectionnees() const {
  return Installe && !Lignes.empty() && Controle->NombreLignesSelectionnees() > 0;
}

void TFicheListeElevesSelection::AppliquerEleveChoisi() {
  if (!Installe) return;
  TypeTableauIndices selection;
  LireSelection(selection);
  // The whole selection is shared here, whereas the timetable below follows a single student.
  if (ContexteKit() != nullptr) SelectionsParGenre()[lesGenreEleves].Selection = selection;
  std::uint32_t eleve = 0;
  if (Controle->NombreLignesSelectionnees() > 0) {
    // The first selected row is asked from the grid because the selection read above is in student
    // number order.
    const std::uint32_t p = PositionSelectionnee(*Controle->ListeInterne(), 1);
    eleve = p >= 1 && p <= Lignes.size() ? Lignes[p - 1] : 0;
  }
  // Set before the refreshes, which must find the new student; it is 0 when no row is selected.
  EtatGrilleSemaine().EleveSelectionne = eleve;
  if (TNetBase* base = Contenu.GetBase(); eleve != 0 && base != nullptr)
    if (TNetGenre* table = TEleve::Table(base)) (void)table->AllerA(eleve);
  if (TFicheGrilleZokSemaine* semaine = FicheGrilleZokSemaine(); semaine != nullptr && semaine->isVisible())
    semaine->Actualiser(0);
  if (ContexteKit() != nullptr) ActualiserAffichages(false, false, 0, 1);
}

void TFicheListeElevesSelection::AfficherInfos() {
  PanelTitreElevesSelection->SetCaption(QString::fromStdString(TraduireOuCle("FicLstSelectionElevesElevesMaj")));
  // The students listed over the number in the base: 28 listed out of 900 reads "28 / 900".
  Controle->LibelleExtraction.SetCaption(
      QString("%1 / %2").arg(Lignes.size()).arg(TEleve::Nombre(Contenu.GetBase())));
}

void AfficherSelectionEleves(QWidget* onglet, std::uint16_t mode, TNetBase* base) {
  TEtatSelectionEleves& etat = lesEtat();
  // One list at a time: a second call while it is shown changes nothing, even with another parent
  // or mode.
  if (etat.Fiche != nullptr || base == nullptr) return;
  auto* fiche = new TFicheListeElevesSelection(base, lesReglages());
  etat.Fiche = fiche;
  etat.Reference = ReferenceListe(fiche);
  if (ContexteKit() != nullptr) {
    TypeInfosListe& eleves = SelectionsParGenre()[lesGenreEleves];
    // Saved before being replaced, so that MasquerSelectionEleves can put it back.
    etat.Precedente = eleves.ListeCourante;
    eleves.ListeCourante = etat.Reference;
  }
  // Published before Installer, so code reached from there already finds the list. The address
  // stays valid because the state is static.
  SelectionElevesAncree() = &etat;
  fiche->Installer(onglet, mode);
}

void MasquerSelectionEleves() {
  TEtatSelectionEleves& etat = lesEtat();
  if (etat.Fiche == nullptr) return;
  // Withdrawn first, so that the timetable refresh run by Desinstaller no longer finds an anchored
  // list.
  SelectionElevesAncree() = nullptr;
  // Must come before the references are released: it needs the window alive and brings the panel
  // back under it.
  etat.Fiche->Desinstaller();
  if (ContexteKit() != nullptr) {
    TypeInfosListe& eleves = SelectionsParGenre()[lesGenreEleves];
    // If another list has become the current one in the meantime, it is left in place.
    if (eleves.ListeCourante == etat.Reference) eleves.ListeCourante = etat.Precedente;
  }
  etat.Precedente.reset();
  etat.Reference.reset();  // the last reference: the window goes
  etat.Fiche = nullptr;
}

// Null while no list is shown.
TFicheListeElevesSelection* SelectionElevesAffichee() { return lesEtat().Fiche; }

}  // namespace brevanor
