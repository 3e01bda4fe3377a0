/*
 * Chooses the list and window shown for the current display, hosts them in a panel and lays them
 * out to fit the host. ChangerAffichage tears down the previous display, then creates a panel,
 * builds the list and window by class name, and calls Disposer to size them and publish the
 * resulting measurements. The list is registered in a table indexed by genre and held in the kit's
 * shared display state; the free functions for refreshing and selection reach it through that
 * table. A window lends its main control to the panel while displayed and takes it back when the
 * display is left.
 */
#include "ui/kit/displays/Composition.h"

#include <QCoreApplication>
#include <QPalette>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "ui/kit/Skin.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/grid/Grille.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {
namespace {

constexpr TChaineDeRessource RS_ExceptionChangement{"VclComposition_RS_ExceptionChangement",
                                                    "Exception lors du changement de l'affichage"};
constexpr TChaineDeRessource RS_ExceptionInconnue{"VclComposition_RS_ExceptionInconnue", "Exception inconnue"};
constexpr TChaineDeRessource RS_PasUneListe{"VclComposition_RS_PasUneListe",
                                            "La classe %s n'est pas une fenêtre de liste"};
constexpr TChaineDeRessource RS_PasUneFiche{"VclComposition_RS_PasUneFiche",
                                            "La classe %s n'est pas une fenêtre d'affichage"};

// Thresholds must stay in ascending order, because the level kept is the last one whose threshold
// is reached. A width of 1000 passes 1, 580, 700 and 900 and gives level 4; a height of 600 gives
// level 5.
constexpr int seuilsLargeur[] = {1, 580, 700, 900, 1060, 1220, 1380};
constexpr int seuilsHauteur[] = {1, 385, 450, 510, 572, 634, 696};
constexpr int hauteursLigne[] = {16, 17, 18, 19, 19, 19, 20};
constexpr int policesGrandes[] = {8, 8, 8, 9, 9, 9, 10};
constexpr int policesNormales[] = {6, 7, 7, 7, 7, 7, 8};

std::uint8_t compositionNiveau(const int (&seuils)[7], int taille) {
  std::uint8_t niveau = 1;  // below the first threshold too
  for (int i = 0; i < 7; ++i)
    if (taille >= seuils[i]) niveau = static_cast<std::uint8_t>(i + 1);
  return niveau;
}

// Returns null for a genre outside the table, so callers test the pointer instead of the range. A
// valid genre creates the table on first use.
TypeInfosListe* compositionInfosGenre(std::uint8_t genre) {
  if (genre >= NombreGenresAffichage) return nullptr;
  return &SelectionsParGenre()[genre];
}

// Returns null while the kit or its display state does not exist, which lets callers skip the
// application-dependent step instead of failing.
IApplicationKit* compositionApplication() {
  TContexteKit* kit = ContexteKit();
  return kit && kit->EtatAffichages ? kit->EtatAffichages->Application : nullptr;
}

std::string compositionTraduire(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

std::uint8_t NiveauLargeur(int largeur) { return compositionNiveau(seuilsLargeur, largeur); }
std::uint8_t NiveauHauteur(int hauteur) { return compositionNiveau(seuilsHauteur, hauteur); }

// Row height follows the height level, while font size follows the width level. For 1000 by 600,
// the levels are 4 and 5, IndexNiveau is 3, the row height is 19, and the font size is 7, or 9
// with large fonts.
TInfosDisposition CalculerDisposition(int largeur, int hauteur, bool grandesPolices) {
  TInfosDisposition d;
  d.NiveauLargeur = NiveauLargeur(largeur);
  d.NiveauHauteur = NiveauHauteur(hauteur);
  // Levels run from 1 to 7; the index runs from 0 to 6 for direct use with seven-entry tables.
  d.IndexNiveau = static_cast<std::uint8_t>(d.NiveauLargeur - 1);
  d.HauteurLigne = hauteursLigne[d.NiveauHauteur - 1];
  d.TaillePolice = (grandesPolices ? policesGrandes : policesNormales)[d.NiveauLargeur - 1];
  return d;
}

// --- Selections by genre ---------------------------------------------------------------------

std::array<TypeInfosListe, NombreGenresAffichage>& SelectionsParGenre() {
  TEtatAffichages& etat = EtatAffichages();
  if (!etat.Selections) {
    etat.Selections = std::make_unique<std::array<TypeInfosListe, NombreGenresAffichage>>();
    // One default list object is shared by every genre, and both pointers start on it.
    // ListeCourante is therefore non-null from the start, and leaving a display only has to copy
    // ListeParDefaut back.
    auto parDefaut = std::make_shared<TAffichageListeParDefaut>();
    for (auto& r : *etat.Selections) r.ListeCourante = r.ListeParDefaut = parDefaut;
  }
  return *etat.Selections;
}

std::uint8_t GenreAffichageCourant() {
  TGroupesDeTravailApp* g = EtatAffichages().Groupes;
  // The cast yields null for a display that is not a TAffichageApp, and the result is then 0, as
  // when there is no current display.
  auto* a = g ? dynamic_cast<TAffichageApp*>(g->AffichageCourant()) : nullptr;
  return a ? a->Genre : 0;
}

void ActualiserAffichages(bool avecListe, bool marquage, std::uint8_t optionListe, std::uint8_t optionFiche) {
  TEtatAffichages& etat = EtatAffichages();
  // Nothing is refreshed, and no open entry is ended, while the application reports a current base
  // other than 0.
  if (etat.Application && etat.Application->NumeroBaseCourante() != 0) return;
  (void)TerminerSaisieEnCours(false);  // whether one was open does not matter here
  const std::uint8_t genre = GenreAffichageCourant();
  TypeInfosListe* infos = compositionInfosGenre(genre);
  // Genre 0 means no current application display, so it takes the window-only path even when the
  // list was requested. On the list path, the window is not refreshed directly from here.
  if (!avecListe || genre == 0 || !infos) {
    if (etat.Groupes) etat.Groupes->ActualiserFiche(optionFiche);
    return;
  }
  const bool ancien = etat.MarquageSelection;
  etat.MarquageSelection = marquage;
  // The destructor puts the previous marking flag back on exit, even if the list's refresh throws,
  // so the temporary value does not leak into later refreshes.
  struct TRestaurer {
    TEtatAffichages& e;
    bool v;
    ~TRestaurer() { e.MarquageSelection = v; }
  } restaurer{etat, ancien};
  // The local shared reference keeps the list alive during its own refresh, even if that refresh
  // leads to the table entry being replaced.
  std::shared_ptr<IAffichageListe> liste = infos->ListeCourante;
  if (liste) liste->Actualiser(optionListe);
}

void SignalerDatesAnneeModifiees(TFormAffichageZOK* fiche) {
  // A null window is accepted, since dynamic_cast of a null pointer gives null; windows without
  // the interface are ignored.
  if (auto* suit = dynamic_cast<IAffichageDatesAnnee*>(fiche)) suit->DatesAnneeModifiees();
}

void SignalerDatesAnneeModifiees() {
  if (ContexteKit() == nullptr) return;  // no window without the kit
  if (TGroupesDeTravailApp* g = EtatAffichages().Groupes) SignalerDatesAnneeModifiees(g->FicheAffichageCourante());
}

void RedisposerAffichage() {
  (void)TerminerSaisieEnCours(false);  // whether one was open does not matter here
  if (TGroupesDeTravailApp* g = EtatAffichages().Groupes) g->Disposer();
}

// Clears the highlighted rows in the visible list as well as the two stored index sets. An
// out-of-range genre is ignored.
void ViderSelectionGenre(std::uint8_t genre) {
  TypeInfosListe* infos = compositionInfosGenre(genre);
  if (!infos) return;
  if (infos->ListeCourante)
    if (TBVSkinListe* l = infos->ListeCourante->Liste()) l->ViderSelection();
  infos->Selection.Liberer();
  infos->SelectionReference.Liberer();
}

void ViderToutesSelections() {
  for (int g = 0; g < NombreGenresAffichage; ++g) ViderSelectionGenre(static_cast<std::uint8_t>(g));
}

namespace {

TBVSkinListe* compositionListeGenre(std::uint8_t genre) {
  TypeInfosListe* infos = compositionInfosGenre(genre);
  return infos && infos->ListeCourante ? infos->ListeCourante->Liste() : nullptr;
}

}  // namespace

bool ToutSelectionne() { return ToutSelectionneGenre(GenreAffichageCourant()); }

// Returns false without a list, but true for a list that has no rows below the fixed ones;
// ListeGenreAvecLignes tells these cases apart. With 6 rows of which 2 are fixed, rows 1 to 4 are
// tested.
bool ToutSelectionneGenre(std::uint8_t genre) {
  TBVSkinListe* l = compositionListeGenre(genre);
  if (!l) return false;
  // Selected rows are numbered from 1 below the fixed rows.
  for (int ligne = 1; ligne <= l->RowCount() - l->FixedRows(); ++ligne)
    if (!l->ListeInterne()->LigneEstSelectionnee(ligne)) return false;
  return true;
}

bool ListeGenreAvecLignes(std::uint8_t genre) {
  const TBVSkinListe* l = compositionListeGenre(genre);
  return l != nullptr && l->RowCount() > l->FixedRows();
}

// Only the first selected element is resolved, through the current list, and the resource it
// yields is discarded. Elements are numbered from 1, so the count is tested before Element(1) is
// read.
bool SelectionValide(std::uint8_t genre) {
  TypeInfosListe* infos = compositionInfosGenre(genre);
  if (!infos || infos->Selection.Nombre() == 0 || !infos->ListeCourante) return false;
  std::uint32_t n = 0, n2 = 0;
  std::uint8_t g = 0, g2 = 0;
  return infos->ListeCourante->RessourceDElement(infos->Selection.Element(1), n, g, n2, g2);
}

// Resolves elements through the function stored in the genre's entry, not through the current
// list. One failure makes the result false, yet the resources that did resolve stay in the output.
// An empty selection returns true with an empty output.
bool RessourcesSelectionnees(std::uint8_t genre, TypeTableauIndices& ressources) {
  ressources.Liberer();
  TypeInfosListe* infos = compositionInfosGenre(genre);
  if (!infos || !infos->RessourceDElement) return false;
  bool toutes = true;
  for (std::uint32_t i = 1; i <= infos->Selection.Nombre(); ++i) {
    std::uint32_t n = 0, n2 = 0;
    std::uint8_t g = 0, g2 = 0;
    if (infos->RessourceDElement(infos->Selection.Element(i), n, g, n2, g2))
      (void)ressources.Ajouter(n);  // false only for a number already there
    else
      toutes = false;
  }
  return toutes;
}

std::uint8_t GenreAffichageDeRessource(std::uint8_t genreRessource) {
  switch (genreRessource) {
    case grProfesseur: return 2;
    case grGroupe: return 5;
    case grClasse:
    // Classes and parts of classes share display genre 3, so the mapping cannot be reversed
    // exactly: GenreRessourceDAffichage turns 3 back into grClasse.
    case grPartieClasse: return 3;
    case grSalle: return 6;
    default: return 0;
  }
}

std::uint8_t GenreRessourceDAffichage(std::uint8_t genreAffichage) {
  switch (genreAffichage) {
    case 3: return grClasse;
    case 5: return grGroupe;
    case 6: return grSalle;
    default: return 0;
  }
}

// --- Display window base ---------------------------------------------------------------------

TFormAffichageZOK::TFormAffichageZOK(QWidget* parent) : QWidget(parent) {}
TFormAffichageZOK::~TFormAffichageZOK() = default;

void TFormAffichageZOK::Placer(const TInfosDisposition& disposition, QSize, const TRect& rectangle) {
  // The disposition is stored before the control is resized, so code reacting to the resize
  // already sees the new levels. Only the control moves, since it sits in the panel while hosted.
  Disposition = disposition;
  if (QWidget* c = ControlePrincipal()) c->setGeometry(VersQRect(rectangle));
}

QWidget* TFormAffichageZOK::ControlePrincipal() {
  // Once hosted, the control is no longer a child of this window, so the cached pointer is the
  // only way to find it again. Before that, the first direct child is used.
  if (ControlePrincipalCache) return ControlePrincipalCache;
  const auto enfants = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  return enfants.isEmpty() ? nullptr : enfants.first();
}

// Moves only the main control into the panel; the window object itself stays where it is. Entrer
// runs while the control is still hidden, so its preparation is finished before AfficherControle
// decides on visibility.
void TFormAffichageZOK::Heberger(QWidget* parent) {
  QWidget* c = ControlePrincipal();
  if (!c) return;
  ControlePrincipalCache = c;
  if (auto* s = dynamic_cast<ISkinnable*>(c))
    if (IApplicationKit* app = compositionApplication()) s->SetBVSkinData(app->SkinPrincipale());
  c->hide();
  c->setParent(parent);
  Entrer();
  c->setVisible(AfficherControle());
}

// Reverses Heberger. Giving the control back to this window restores Qt ownership, so the control
// is destroyed with the window and not with the panel.
void TFormAffichageZOK::Reinitialiser() {
  QWidget* c = ControlePrincipal();
  if (!c) return;
  ControlePrincipalCache = c;
  c->hide();
  c->setParent(this);
  Sortir();
  c->show();
}

// Only the width is changed, so the height proposed by Disposer is kept. A width of 0 leaves all
// the available width to the list when there is one.
void TFormAffichageZOK::GetTailleNecessaire(const TInfosDisposition&, QSize& taille) { taille.setWidth(0); }

void TFormAffichageZOK::NomAffichage(QString& texte) { texte = Affichage ? Affichage->Libelle : QString(); }

void TFormAffichageZOK::RafraichirGrilles() {
  QWidget* c = ControlePrincipal();
  if (!c) return;
  // The search is recursive by default, so grids nested inside other containers are reached too.
  for (QWidget* w : c->findChildren<QWidget*>())
    if (auto* g = dynamic_cast<TCustomGrille*>(w)) RafraichirGrille(g);
}

void TFormAffichageZOK::Titre(const QString& texte, int nombre, const QString& mot, QString& titre) {
  QString nom;
  NomAffichage(nom);
  // A single item is named by its text and several are counted, for instance "3 word - name". A
  // count of 0, or of 1 with an empty text, leaves just the display name.
  if (nombre == 1 && !texte.isEmpty())
    titre = QString::fromStdString(Formater("%s - %s", {texte.toStdString(), nom.toStdString()}));
  else if (nombre != 0 && nombre != 1)
    titre = QString::fromStdString(Formater("%d %s - %s", {nombre, mot.toStdString(), nom.toStdString()}));
  else
    titre = nom;
}

// Builds a detailed count when a selection mixes kinds, otherwise falls back to the plain count of
// Titre. In genre 5, one class or part is enough for the detail; other genres need both classes
// and parts.
void TFormAffichageZOK::TitreSelection(std::uint8_t genreAffichage, std::uint8_t genreRessource, int nombre,
                                       int classes, int parties, int groupes, QString& titre) {
  static constexpr const char* pluriels[] = {"WinConstProfesseursMin", "WinConstGroupesMin", "WinConstClassesMin",
                                             "WinConstPartiesMin", "WinConstSallesMin"};
  const bool groupesGenre = genreAffichage == 5;
  if ((!groupesGenre && (classes == 0 || parties == 0)) || (groupesGenre && classes == 0 && parties == 0)) {
    // The resource genre indexes the table of words, hence the bound; beyond it the word is empty.
    const std::string mot = genreRessource < 5 ? compositionTraduire(pluriels[genreRessource]) : std::string();
    Titre(QString(), nombre, QString::fromStdString(mot), titre);
    return;
  }
  std::string texte;
  if (groupesGenre) {
    const std::string motGroupes = compositionTraduire(groupes == 1 ? "WinConstGroupeMin" : "WinConstGroupesMin");
    // Classes and parts are merged here: 1 group, 2 classes and 1 part read as 1 group and 3
    // components. With no groups, the group count is dropped.
    const int composantes = classes + parties;
    const std::string motComposantes =
        compositionTraduire(composantes == 1 ? "WinConstComposanteMin" : "WinConstComposantesMin");
    texte = groupes == 0 ? Formater("%d %s", {composantes, motComposantes})
                         : Formater("%d %s, %d %s", {groupes, motGroupes, composantes, motComposantes});
  } else {
    const std::string motClasses = compositionTraduire(classes == 1 ? "WinConstClasseMin" : "WinConstClassesMin");
    const std::string motParties = compositionTraduire(parties == 1 ? "WinConstPartieMin" : "WinConstPartiesMin");
    texte = Formater("%d %s, %d %s", {classes, motClasses, parties, motParties});
  }
  // The count of 1 is a way to select the text form of Titre, not the real number of selected
  // items.
  Titre(QString::fromStdString(texte), 1, QString(), titre);
}

void TFormAffichageZOK::Enregistrer(QPointer<TFormAffichageZOK>& variable, TFormAffichageZOK* fenetre) {
  // Keeps a single window per variable by deleting the former one. Registering the same window
  // again must not delete it, hence the comparison.
  if (variable && variable.data() != fenetre) delete variable.data();
  variable = fenetre;
}

// --- Composition -----------------------------------------------------------------------------

TCompositionAffichage::TCompositionAffichage(TGroupesDeTravailApp* groupes) : GroupesApp(groupes) {}

TCompositionAffichage::~TCompositionAffichage() {
  // The window goes first and the panel after it; a control still hosted at this point is a child
  // of the panel and is destroyed with it.
  delete Fiche.data();
  delete Panneau.data();
  ListeHorsTable.reset();
  if (Affichage && ContexteKit())
    if (TypeInfosListe* infos = compositionInfosGenre(Affichage->Genre)) {
      // The list is detached while the table still holds it; replacing the entry afterwards may
      // drop the last reference and destroy the list window.
      if (infos->ListeCourante) infos->ListeCourante->Detacher();
      infos->ListeCourante = infos->ListeParDefaut;
    }
}

bool TCompositionAffichage::QuitterAffichage(bool garderPourPlusTard) {
  if (Fiche) {
    TFormAffichageZOK* f = Fiche;
    // Cleared before Reinitialiser calls Sortir, so a call to Disposer or ActualiserFiche made
    // from there finds no window and does nothing.
    Fiche = nullptr;
    f->Reinitialiser();
    if (garderPourPlusTard)
      f->deleteLater();  // the change may come from the window's own code
    else
      delete f;
  }
  if (Affichage)
    if (TypeInfosListe* infos = compositionInfosGenre(Affichage->Genre)) {
      // The table returns to the default list before Detacher runs, so code called from there no
      // longer finds the old list. The local reference keeps that list alive until Detacher has
      // returned.
      std::shared_ptr<IAffichageListe> liste = infos->ListeCourante;
      infos->ListeCourante = infos->ListeParDefaut;
      if (liste) liste->Detacher();
    }
  // Moving out of the member leaves it null, so a list held outside the table is detached once and
  // then released.
  if (std::shared_ptr<IAffichageListe> liste = std::move(ListeHorsTable)) liste->Detacher();
  return true;
}

// Builds the list first, then the window; either class name may be empty. A class of the wrong
// kind is deleted and reported by an exception, which ChangerAffichage turns into a message.
bool TCompositionAffichage::ConstruireAffichage() {
  if (!Affichage) return true;
  IApplicationKit& app = ApplicationKit();
  if (!Affichage->ClasseListe.empty()) {
    // The deleter below captures this QPointer. If Qt destroys the window first, the pointer
    // becomes null and the later delete has no effect, which avoids a double deletion.
    QPointer<QWidget> fenetre = app.CreerFiche(Affichage->ClasseListe);
    auto* liste = dynamic_cast<IAffichageListe*>(fenetre.data());
    if (!liste) {
      delete fenetre.data();
      throw std::runtime_error(Formater(TexteRessource(RS_PasUneListe), {Affichage->ClasseListe}));
    }
    // The list window lives as long as references to its interface exist.
    std::shared_ptr<IAffichageListe> reference(liste, [fenetre](IAffichageListe*) { delete fenetre.data(); });
    if (auto* avec = dynamic_cast<IAffichageAvecComposition*>(fenetre.data())) avec->SetComposition(this);
    // A genre within the table shares the list with the free functions above; any other genre
    // keeps it in ListeHorsTable, where only the composition finds it.
    if (TypeInfosListe* infos = compositionInfosGenre(Affichage->Genre))
      infos->ListeCourante = reference;
    else
      ListeHorsTable = reference;
    liste->Installer(Panneau, Affichage->OptionsListe);
    if (app.ModeConsultation())
      if (TBVSkinListe* l = liste->Liste()) {
        TZoKOptions o = l->ZoKOptions();
        // The creation option accounts for one fixed row, so removing the option also removes that
        // row: 2 fixed rows become 1. Without the option, the count must stay unchanged.
        if (o & AvecCreation) {
          l->SetFixedRows(l->FixedRows() - 1);
          o &= static_cast<TZoKOptions>(~AvecCreation);
        }
        o &= static_cast<TZoKOptions>(~AvecModification);
        // Bit 256 of the display's list options keeps deletion available in consultation mode;
        // modification is removed regardless.
        if ((Affichage->OptionsListe & 256) == 0) o &= static_cast<TZoKOptions>(~AvecSuppression);
        l->SetZoKOptions(o);
      }
    // The first filling comes after the options are reduced, so it already works with the final
    // options and fixed rows.
    liste->Actualiser(0);
  }
  if (!Affichage->ClasseFiche.empty()) {
    QWidget* fenetre = app.CreerFiche(Affichage->ClasseFiche);
    auto* fiche = dynamic_cast<TFormAffichageZOK*>(fenetre);
    if (!fiche) {
      delete fenetre;
      throw std::runtime_error(Formater(TexteRessource(RS_PasUneFiche), {Affichage->ClasseFiche}));
    }
    // Set before Heberger, because that call runs Entrer, and the window's own code, such as
    // NomAffichage, reads this field.
    fiche->Affichage = Affichage;
    Fiche = fiche;
    fiche->Heberger(Panneau);
  }
  return true;
}

void TCompositionAffichage::ZoneAffichage(QWidget* hote, TRect& rectangle) {
  rectangle = hote ? TRect{0, 0, hote->width(), hote->height()} : TRect{};
}

// Checks from the outside in, each level having to exist, be active and be visible. An empty tab
// name stops the check at the group, and an empty display name stops it at the tab.
bool TCompositionAffichage::EstDisponible(const std::string& groupe, const std::string& onglet,
                                          const std::string& affichage) const {
  if (!GroupesApp) return false;
  auto pret = [](const TObjetAffichage* o) { return o && o->Actif && o->Visible; };
  TGroupeDeTravail* g = GroupesApp->Chercher(groupe);
  if (!pret(g)) return false;
  if (onglet.empty()) return true;
  TOnglet* o = g->Onglets()->Chercher(onglet);
  if (!pret(o)) return false;
  return affichage.empty() || pret(o->Affichages()->Chercher(affichage));
}

// Combines bits: 1 for another group, 2 for another tab, 4 for another display, 8 for an inactive
// or hidden level that has an update handler. Moving to another tab and display of the same group
// gives 2 + 4 = 6. This is not a pure query, since it calls Activer on the deepest level named.
int TCompositionAffichage::DrapeauxChangement(const std::string& groupe, const std::string& onglet,
                                              const std::string& affichage, bool forcer) {
  int drapeaux = 0;
  bool accepte = false;
  auto aMettreAJour = [](const TObjetAffichage* o) { return !(o->Actif && o->Visible) && o->SurMiseAJour; };
  TGroupeDeTravail* g = GroupesApp ? GroupesApp->Chercher(groupe) : nullptr;
  // The immediately called lambda lets each failed lookup leave early while still reaching the
  // common result below. Each level's state is read before Activer is called, as activation could
  // change it.
  [&] {
    if (!g) return;
    if (!Affichage || Affichage->GroupeDeTravail() != g) drapeaux |= 1;
    if (aMettreAJour(g)) drapeaux |= 8;
    if (onglet.empty()) {
      accepte = g->Activer(false, 1);
      return;
    }
    TOnglet* o = g->Onglets()->Chercher(onglet);
    if (!o) return;
    if (Affichage && Affichage->Onglet() != o) drapeaux |= 2;
    if (aMettreAJour(o)) drapeaux |= 8;
    if (affichage.empty()) {
      accepte = o->Activer(true, 1);
      return;
    }
    TAffichage* a = o->Affichages()->Chercher(affichage);
    if (!a) return;
    if (Affichage && Affichage != a) drapeaux |= 4;
    if (aMettreAJour(a)) drapeaux |= 8;
    accepte = a->Activer(true, 1);
  }();
  // Forcing adds bit 4 even if activation was refused or a name was not found. Otherwise a refusal
  // discards the collected bits and gives 0.
  if (forcer) return drapeaux | 4;
  return accepte ? drapeaux : 0;
}

// Stops exceptions here and shows them as messages, so callers get no indication of failure. After
// a failed construction the panel remains hidden, and the next change cleans up what was already
// installed.
void TCompositionAffichage::ChangerAffichage(TAffichageApp* affichage, QWidget* hote) {
  try {
    ChangerAffichageSansProtection(affichage, hote);
  } catch (const std::exception& e) {
    (void)AfficherMessage(true, e.what(), TexteRessource(RS_ExceptionChangement), 3, MDBOk, nullptr, 0, 0, 0, true);
  } catch (...) {
    (void)AfficherMessage(true, TexteRessource(RS_ExceptionInconnue), TexteRessource(RS_ExceptionChangement), 3, MDBOk,
                          nullptr, 0, 0, 0, true);
  }
}

void TCompositionAffichage::ChangerAffichageSansProtection(TAffichageApp* affichage, QWidget* hote) {
  (void)QuitterAffichage(affichage != nullptr);  // always true here
  TAffichageApp* precedent = Affichage;
  // Assigned only after QuitterAffichage, which needs the old display's genre to find the table
  // entry to reset.
  Affichage = affichage;
  if (!affichage) {
    if (GroupesApp)
      if (TObjetAffichage* g = GroupesApp->Courant()) g->Desactiver(1);
    return;
  }
  // The old window has already taken its control back, so deleting the panel does not destroy that
  // control.
  delete Panneau.data();
  auto* panneau = new QWidget(hote);
  // The panel stays empty in size and hidden until everything is built and placed, so intermediate
  // layouts are not shown.
  panneau->setGeometry(0, 0, 0, 0);
  if (hote) {
    QPalette p = panneau->palette();
    // The panel paints its own background, so it copies the host's window colour to blend in with
    // it.
    p.setColor(QPalette::Window, hote->palette().color(QPalette::Window));
    panneau->setPalette(p);
  }
  panneau->setAutoFillBackground(true);
  panneau->hide();
  Panneau = panneau;
  ChangementAffichage(precedent, affichage);
  (void)ConstruireAffichage();  // always true here
  Disposer();
  panneau->show();
  panneau->update();
}

// Divides the host area between list and window, with margins of 5. Nothing is placed until both
// the window and the panel exist, so it can be called at any stage.
void TCompositionAffichage::Disposer() {
  if (!Fiche || !Panneau) return;
  TRect zone;
  ZoneAffichage(Panneau->parentWidget(), zone);
  Panneau->setGeometry(VersQRect(zone));
  const int w = zone.Largeur(), h = zone.Hauteur();
  IApplicationKit* app = compositionApplication();
  const TInfosDisposition d = CalculerDisposition(w, h, app && app->GrandesPolices());
  // Offers the whole area less the margins; the window may reduce it, and the list receives what
  // is left of the width.
  QSize besoin(w - 10, h - 10);
  Fiche->GetTailleNecessaire(d, besoin);
  // For a host of 1000 by 600 and a needed size of 300 by 590, the list spans 5 to 690 across and
  // 5 to 595 down. The window then spans 695 to 995, which is exactly 300 wide.
  TRect liste{5, 5, w - besoin.width() - 10, besoin.height() + 5};
  TypeInfosListe* infos = Affichage ? compositionInfosGenre(Affichage->Genre) : nullptr;
  if (infos && infos->ListeCourante)
    infos->ListeCourante->Placer(d, liste);
  else if (ListeHorsTable)
    ListeHorsTable->Placer(d, liste);
  else
    liste.Right = 0;
  // The shared measurements are written after the list is placed and before the window is, so the
  // window's placement code can read current values while the list's code still sees the previous
  // ones.
  TDispositionCourante& dc = EtatAffichages().DispositionCourante;
  dc.NiveauLargeur = d.NiveauLargeur;
  dc.NiveauHauteur = d.NiveauHauteur;
  dc.IndexNiveau = d.IndexNiveau;
  dc.LargeurHote = w;
  dc.HauteurHote = h;
  dc.LargeurFiche = w - liste.Right - 10;
  dc.HauteurFiche = liste.Hauteur();
  dc.LargeurListe = liste.Largeur();
  dc.HauteurListe = liste.Hauteur();
  dc.LargeurListeInterieure = dc.LargeurListe - 2;
  dc.HauteurListeInterieure = dc.HauteurListe - 2;
  TRect fenetre{liste.Right + 5, liste.Top, 0, liste.Bottom};
  // A display with an adjusted width gets just the width it asked for; otherwise the window
  // extends to the right margin. Without a list, the left edge is 5 because liste.Right was set to
  // 0.
  fenetre.Right = Affichage && Affichage->LargeurAjustee ? fenetre.Left + besoin.width() : w - 5;
  Fiche->Placer(d, besoin, fenetre);
}

void TCompositionAffichage::ActualiserFiche(std::uint8_t option) {
  if (Fiche) Fiche->Actualiser(option);
}

}  // namespace brevanor
