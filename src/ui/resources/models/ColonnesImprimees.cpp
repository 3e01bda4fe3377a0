/*
 * Keeps the columns of the printed lists in step between the column catalogue and the print
 * settings controls. Each lookup goes through one key of display mode, print target, list number
 * and identifier, and each listing through one walk sorted by stored order. The course layout
 * class reads and corrects whole layouts through that walk, while the manager fills the transfer
 * and column lists from it and writes choices back row by row. Catalogue rows are the shared
 * state: code reads a row, changes a field and writes it whole, so a new step should reread the
 * row first. Initialiser has to run before the column list's widths, positions or sorts are read
 * back.
 */
#include "ui/resources/models/ColonnesImprimees.h"

#include <algorithm>
#include <array>

#include "kernel/Traduire.h"
#include "ui/resources/models/CatalogueListes.h"

namespace brevanor {

namespace {

// The sort of the print of a list kind: the display genre whose header it paints, its levels
// and the column a one-level sort falls back to.
struct TTriListeImp {
  // Key searched by triListe.
  std::uint8_t Liste;
  std::uint8_t GenreAffichage;  // 0: none
  const char* Defaut;           // nullptr: the kind's own rule, or none
  // UnNiveau kinds sort on one column and fall back to Defaut. Cours and Eleves have two levels,
  // with fallbacks coded in DeplacerTri. Responsables also has two levels, but gets neither a
  // fallback nor a sort-changed mark.
  enum : std::uint8_t { UnNiveau, Cours, Eleves, Responsables } Forme;
};

// Keep the size equal to the number of rows: a larger one would add a zero-filled row, which
// triListe(0) would then return as a real kind.
constexpr std::array<TTriListeImp, 9> TrisListes{{
    {ListeImpCours, 7, nullptr, TTriListeImp::Cours},
    {ListeImpMatieres, 1, "ColMatiereLibelle", TTriListeImp::UnNiveau},
    {ListeImpProfesseurs, 2, "ColProfNom", TTriListeImp::UnNiveau},
    {ListeImpGroupes, 5, "ColGroupeNom", TTriListeImp::UnNiveau},
    {ListeImpClasses, 3, "ColClasseNom", TTriListeImp::UnNiveau},
    {ListeImpEleves, 4, nullptr, TTriListeImp::Eleves},
    {ListeImpMEF, 0, "ColLibelleMEF", TTriListeImp::UnNiveau},
    {ListeImpSalles, 6, "ColSalleNom", TTriListeImp::UnNiveau},
    {ListeImpResponsables, 17, nullptr, TTriListeImp::Responsables},
}};

// A linear search over the few kinds; nullptr tells callers that the list number has no print
// sort.
const TTriListeImp* triListe(std::uint8_t liste) {
  for (const TTriListeImp& t : TrisListes)
    if (t.Liste == liste) return &t;
  return nullptr;
}

// Fallback sort columns such as ColProfNom or ColCoursMatiere are listed here, so
// PeutRetirerColonne refuses to take them out of the print. The size must match the entries, or an
// empty identifier would count as mandatory.
constexpr std::array<std::string_view, 20> ColonnesObligatoires{
    "ColMatiereLibelle", "ColMatiereCode", "ColLibelleMEF", "ColCode1MEF",
    "ColProfNom", "ColProfPrenom", "ColClasseNom", "ColGroupeNom",
    "ColSalleNom", "ColCoursProf", "ColCoursMatiere", "ColEleveNom",
    "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColServiceClasseClasse",
    "ColServiceClasseMatiere", "ColServiceClasseProfesseur", "ColResponsableNom", "ColResponsablePrenom"};

// The key's target byte goes in Reserve; without it the search would not be limited to print rows.
TLigneCatalogueColonne cleImpression(std::uint8_t mode, std::uint8_t liste, std::string_view identifiant) {
  TLigneCatalogueColonne cle;
  cle.Genre = mode;
  cle.Reserve = CibleCatalogueImpression;
  cle.NumeroListe = liste;
  cle.Identifiant = std::string(identifiant);
  return cle;
}

}  // namespace

// Only an exact hit counts. On false, numero must not be used, since the search receives it
// whatever the outcome.
bool TrouverColonneImprimee(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                            std::string_view identifiant, std::uint32_t& numero) {
  return catalogue.Chercher(cleImpression(mode, liste, identifiant), numero) == TStatutCatalogue::Exact;
}

std::vector<std::uint32_t> LignesColonnesImprimees(ICatalogueColonnes& catalogue, std::uint8_t mode,
                                                   std::uint8_t liste) {
  std::vector<std::pair<std::int32_t, std::uint32_t>> lignes;  // order, row (stable on the key)
  // The walk moves the catalogue's current position, so it is saved here and restored after the
  // loop. An exit added in between would have to restore it too.
  catalogue.EmpilerPosition();
  std::uint32_t numero = 0;
  // An empty identifier aims at the start of the group. An inexact hit is accepted, because no row
  // needs to bear that empty identifier; only Absent means there is nothing to walk.
  TStatutCatalogue s = catalogue.Chercher(cleImpression(mode, liste, {}), numero);
  while (s != TStatutCatalogue::Absent) {
    const TLigneCatalogueColonne l = catalogue.Lire(numero);
    // The walk relies on the rows of one mode, target and list being neighbours in key order, so
    // the first foreign row ends it.
    if (l.Genre != mode || l.Reserve != CibleCatalogueImpression || l.NumeroListe != liste) break;
    lignes.emplace_back(l.NumeroColonne, numero);
    s = catalogue.Suivant(numero);
  }
  catalogue.DepilerPosition();
  // Key order is not column order, hence the sort. Rows 10, 11 and 12 with orders 2, 1 and 1 come
  // out as 11, 12, 10: the tie keeps the key order.
  std::stable_sort(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::uint32_t> numeros;
  numeros.reserve(lignes.size());
  // Only row numbers are returned, so callers read each row again and can rewrite rows while they
  // go through the result.
  for (const auto& [ordre, n] : lignes) numeros.push_back(n);
  return numeros;
}

bool ModifierOptionColonneImprimee(ICatalogueColonnes& catalogue, std::uint8_t mode, std::uint8_t liste,
                                   std::string_view identifiant, std::uint8_t bits, bool mis) {
  std::uint32_t numero = 0;
  if (!TrouverColonneImprimee(catalogue, mode, liste, identifiant, numero)) return false;
  TLigneCatalogueColonne l = catalogue.Lire(numero);
  // The bitwise operators work on int, hence the cast back to a byte. Clearing 0x02 from 0x07
  // gives 0x05; setting it again gives 0x07. Bits outside the mask keep their value.
  l.Options = static_cast<std::uint8_t>(mis ? (l.Options | bits) : (l.Options & ~bits));
  catalogue.Ecrire(numero, l);
  return true;
}

namespace {

// The catalogue's rows of a course-column print layout, in column order (none without a
// catalogue).
std::vector<std::uint32_t> lignesMiseEnPageCours(TContexteCatalogue* contexte, std::uint8_t genre) {
  if (contexte == nullptr || !contexte->Catalogue) return {};
  return LignesColonnesImprimees(*contexte->Catalogue, genre, ListeImpCours);
}

}  // namespace

bool TMisesEnPageCoursCatalogue::Colonnes(std::uint8_t genreImpression, std::vector<TColonneImpressionCours>& colonnes) {
  TContexteCatalogue* contexte = Catalogue();
  const std::vector<std::uint32_t> lignes = lignesMiseEnPageCours(contexte, genreImpression);
  // A non-empty result also proves that contexte and its catalogue exist, which the loop below
  // depends on. On false the caller's vector is left as it was.
  if (lignes.empty()) return false;
  colonnes.clear();
  for (const std::uint32_t n : lignes) {
    const TLigneCatalogueColonne l = contexte->Catalogue->Lire(n);
    // Both bits are needed: options 0x03 or 0x07 count as shown, 0x02 alone does not.
    constexpr std::uint8_t montree = BitColonnePeutEtreAffichee | BitColonneAffichee;
    colonnes.push_back({NumeroColonne(TTableColonnes::Cours, l.Identifiant), l.Identifiant,
                        (l.Options & montree) == montree, l.Options});
  }
  return true;
}

void TMisesEnPageCoursCatalogue::ModifierColonnes(std::uint8_t genreImpression,
                                                  const std::vector<TColonneImpressionCours>& colonnes) {
  TContexteCatalogue* contexte = Catalogue();
  const std::vector<std::uint32_t> lignes = lignesMiseEnPageCours(contexte, genreImpression);
  // Equal sizes, together with the duplicate test below, guarantee that each row of the layout is
  // named exactly once.
  if (lignes.empty() || colonnes.size() != lignes.size()) return;
  std::vector<std::uint32_t> cibles;  // the row of each column given
  bool ordreChange = false;
  for (const TColonneImpressionCours& c : colonnes) {
    // 0 stands for "no such column", so this relies on real row numbers being above 0.
    std::uint32_t n = 0;
    for (const std::uint32_t l : lignes)
      if (contexte->Catalogue->Lire(l).Identifiant == c.Nom) n = l;
    if (n == 0 || std::find(cibles.begin(), cibles.end(), n) != cibles.end()) return;
    // Before the push, cibles.size() is the index of the current column. With rows 10, 11, 12 and
    // columns given as 11, 10, 12, index 0 compares 10 with 11 and flags a new order.
    ordreChange |= lignes[cibles.size()] != n;
    cibles.push_back(n);
  }
  for (std::size_t i = 0; i < cibles.size(); ++i) {
    TLigneCatalogueColonne l = contexte->Catalogue->Lire(cibles[i]);
    const TLigneCatalogueColonne avant = l;
    // With an unchanged order, stored ranks that have gaps, such as 2, 5, 9, are kept; after a
    // change they become 0, 1, 2.
    if (ordreChange) l.NumeroColonne = static_cast<std::int32_t>(i);
    l.Options = static_cast<std::uint8_t>(colonnes[i].Drapeaux);
    if (!(l == avant)) contexte->Catalogue->Ecrire(cibles[i], l);
  }
}

// A layout of 30 rows gives 25, one of 12 gives 12, and no catalogue gives 0.
std::uint32_t TMisesEnPageCoursCatalogue::NombreColonnesVerifiees(std::uint8_t genreImpression) {
  const auto nombre = static_cast<std::uint32_t>(lignesMiseEnPageCours(Catalogue(), genreImpression).size());
  return std::min(nombre, ColonnesVerifieesMaximum);
}

void TMisesEnPageCoursCatalogue::RecalculerDrapeauxColonnes() {
  TContexteCatalogue* contexte = Catalogue();
  if (contexte == nullptr || !contexte->Catalogue) return;
  for (const std::uint8_t genre : GenresImpressionColonnesCours) {
    // The placeholder is the first identifier of the course table. A layout without that row is
    // skipped and the next one is still handled.
    const char* bidon = IdentifiantsColonnes(TTableColonnes::Cours)[0];
    std::uint32_t n = 0;
    if (!TrouverColonneImprimee(*contexte->Catalogue, genre, ListeImpCours, bidon, n)) continue;
    TLigneCatalogueColonne l = contexte->Catalogue->Lire(n);
    // Avoids writing a row that already has the right flags.
    if (l.Options == OptionsColonneBidonCours) continue;
    l.Options = OptionsColonneBidonCours;
    contexte->Catalogue->Ecrire(n, l);
  }
}

bool EstColonneObligatoire(std::string_view identifiant) {
  return std::find(ColonnesObligatoires.begin(), ColonnesObligatoires.end(), identifiant) !=
         ColonnesObligatoires.end();
}

std::uint8_t ListeImpDuGenreAffichage(std::uint8_t genreAffichage) {
  // The table uses 0 for a kind without a display genre, so without this test genre 0 would return
  // ListeImpMEF. Genre 7 returns ListeImpCours.
  if (genreAffichage == 0) return 0;
  for (const TTriListeImp& t : TrisListes)
    if (t.GenreAffichage == genreAffichage) return t.Liste;
  return 0;
}

// The services and the controls are kept by reference or pointer and are not owned, so they must
// outlive the manager.
TGestionnaireColonnes::TGestionnaireColonnes(IServicesColonnesImprimees& services, ITransfertColonnes& transfert,
                                             std::uint8_t liste, std::uint8_t mode,
                                             IListeParametrable* listeImpression)
    : Services(services), Transfert(transfert), Liste(liste), Mode(mode), ListeImpression(listeImpression) {}

TElementTransfert TGestionnaireColonnes::Element(std::uint32_t numero, const TLigneCatalogueColonne& ligne) {
  TElementTransfert e{numero, ligne.TitreCourt, ligne.TitreLong, EstColonneObligatoire(ligne.Identifiant)};
  std::int32_t option = 0;
  // Student option columns take captions built from their option number in place of the
  // catalogue's. Other columns, and other kinds, keep the captions of their row.
  if (Liste == ListeImpEleves && Services.OptionColonneEleve(ligne.Identifiant, option)) {
    TraduireFormat("FicAffElevesCourtOption_I", {option}, e.TitreCourt);
    TraduireFormat("FicLstSelectionOption_I", {option}, e.TitreLong);
  }
  return e;
}

namespace {

// A row the transfer lists offer: its may-be-shown bit set, and not the placeholder of the
// list's kind, whatever its bits (the print list keeps that one, never offered nor shown).
bool gcOfferte(std::uint8_t liste, const TLigneCatalogueColonne& ligne) {
  return (ligne.Options & BitColonnePeutEtreAffichee) != 0 && !EstColonneBidon(liste, ligne.Identifiant);
}

}  // namespace

void TGestionnaireColonnes::Initialiser(const IPeintreEnteteImpression* peintre) {
  // The column list stays hidden while it is emptied and refilled, and is shown again once its
  // sort is set.
  if (ListeImpression != nullptr) {
    ListeImpression->SetMasquee(true);
    ListeImpression->ViderColonnes();
  }
  TPresentationTransfert presentation;
  presentation.TitreDisponibles = TraduireOuCle("FicPrLstDisponibles");
  presentation.TitreImprimees = TraduireOuCle("FicPrLstImprimees");
  Transfert.DefinirListes(presentation);
  Transfert.Vider();
  ICatalogueColonnes& catalogue = Services.Catalogue();
  for (std::uint32_t numero : LignesColonnesImprimees(catalogue, Mode, Liste)) {
    const TLigneCatalogueColonne l = catalogue.Lire(numero);
    const bool peutEtreAffichee = gcOfferte(Liste, l);
    // The two flags are independent: a row with only the shown bit enters neither transfer list,
    // yet is still added to the column list with both flags as they stand.
    const bool affichee = (l.Options & BitColonneAffichee) != 0 && !EstColonneBidon(Liste, l.Identifiant);
    if (peutEtreAffichee) {
      if (affichee)
        Transfert.AjouterImprimee(Element(numero, l));
      else
        Transfert.AjouterDisponible(Element(numero, l));
    }
    // Rows that are not offered are added as well, so the column list holds the whole layout,
    // unlike the transfer lists.
    if (ListeImpression != nullptr)
      ListeImpression->AjouterColonne({l.Identifiant, ListeImpression->LargeurDepuisStockee(l), l.NumeroColonne,
                                       peutEtreAffichee, affichee, peintre});
  }
  if (ListeImpression != nullptr) {
    // Runs after the loop, so that the sort columns selected by identifier are already in the
    // list.
    if (ListeImpression->NiveauxTri() > 0) InitialiserTri();
    ListeImpression->SetMasquee(false);
  }
  const std::int32_t largeur = Transfert.LargeurListes();
  // The long caption takes what remains: lists 200 wide leave 200 - 45 - 18 = 137.
  Transfert.LargeursColonnes(LargeurColonneCourteTransfert,
                             largeur - LargeurColonneCourteTransfert - MargeColonneLongueTransfert);
}

// Captions are set even for a kind without a sort entry; the selections need that entry. Level 2
// is selected only when both the kind and the list have two levels.
void TGestionnaireColonnes::InitialiserTri() {
  if (ListeImpression == nullptr) return;
  const std::int32_t niveaux = ListeImpression->NiveauxTri();
  std::vector<std::string> titres{TraduireOuCle("WinConstTri1")};
  if (niveaux >= 2) titres.push_back(TraduireOuCle("WinConstTri2"));
  ListeImpression->SetTitresTri(titres);
  const TTriListeImp* t = triListe(Liste);
  if (t == nullptr) return;
  const auto choisir = [&](std::int32_t niveau) {
    ListeImpression->SelectionnerTri(niveau,
                                     Services.IdentifiantColonne(Liste, Services.ColonneTriImpression(Liste, niveau)));
  };
  choisir(1);
  if (t->Forme != TTriListeImp::UnNiveau && niveaux >= 2) choisir(2);
}

// The work is in a protected virtual method, which a derived manager can replace while callers
// keep the same entry point; LireColonnesTri is built the same way.
void TGestionnaireColonnes::EnregistrerColonnes() { ExecuterEnregistrerColonnes(); }

void TGestionnaireColonnes::ExecuterEnregistrerColonnes() {
  if (ListeImpression == nullptr) return;
  ICatalogueColonnes& catalogue = Services.Catalogue();
  for (const TColonneParametrable& c : ListeImpression->Colonnes()) {
    std::uint32_t numero = 0;
    // Columns without an identifier or a catalogue row are passed over, and the remaining ones are
    // still saved.
    if (c.Identifiant.empty() || !TrouverColonneImprimee(catalogue, Mode, Liste, c.Identifiant, numero)) continue;
    // The row is read afresh so that only its order and width change; its options and captions go
    // back as they were.
    TLigneCatalogueColonne l = catalogue.Lire(numero);
    l.NumeroColonne = c.Position;
    ListeImpression->LargeurVersStockee(c.Largeur, l);
    catalogue.Ecrire(numero, l);
  }
}

void TGestionnaireColonnes::LireColonnesTri(std::uint8_t drapeaux) { ExecuterLireColonnesTri(drapeaux); }

void TGestionnaireColonnes::ExecuterLireColonnesTri(std::uint8_t drapeaux) {
  const TTriListeImp* t = triListe(Liste);
  if (ListeImpression == nullptr || t == nullptr) return;
  // Collects the levels really read, which may be fewer than those asked for: flags 0x06 give 0x06
  // for students, but 0x02 for a one-level kind.
  std::uint8_t lus = 0;
  const auto lire = [&](std::int32_t niveau, std::uint8_t drapeau) {
    Services.SetColonneTriImpression(Liste, niveau, Services.NumeroColonne(Liste, ListeImpression->ColonneTri(niveau)));
    lus = static_cast<std::uint8_t>(lus | drapeau);
  };
  if ((drapeaux & DrapeauTriNiveau1) != 0) lire(1, DrapeauTriNiveau1);
  if (t->Forme != TTriListeImp::UnNiveau && (drapeaux & DrapeauTriNiveau2) != 0) lire(2, DrapeauTriNiveau2);
  switch (t->Forme) {
    case TTriListeImp::Cours:
    case TTriListeImp::Eleves:
      if (lus != 0) Services.MarquerTriChange(Liste, lus);
      break;
    case TTriListeImp::UnNiveau:
      if ((lus & DrapeauTriNiveau1) != 0) Services.MarquerTriChange(Liste, DrapeauTriNiveau1);
      break;
    // The guardians' sort columns are stored by lire, but no mark is raised for them.
    case TTriListeImp::Responsables:
      break;
  }
}

// Refills the transfer lists alone; unlike Initialiser, it leaves the column list, its widths and
// its sort untouched.
void TGestionnaireColonnes::RemplirTransfert() {
  Transfert.Vider();
  ICatalogueColonnes& catalogue = Services.Catalogue();
  for (std::uint32_t numero : LignesColonnesImprimees(catalogue, Mode, Liste)) {
    const TLigneCatalogueColonne l = catalogue.Lire(numero);
    if (!gcOfferte(Liste, l)) continue;
    if ((l.Options & BitColonneAffichee) != 0)
      Transfert.AjouterImprimee(Element(numero, l));
    else
      Transfert.AjouterDisponible(Element(numero, l));
  }
}

// ligne is a catalogue row number, as carried by the transfer elements, not a position in a list.
bool TGestionnaireColonnes::PeutRetirerColonne(std::uint32_t ligne) {
  return !EstColonneObligatoire(Services.Catalogue().Lire(ligne).Identifiant);
}

void TGestionnaireColonnes::DeplacerTri(const std::string& identifiant) {
  const TTriListeImp* t = triListe(Liste);
  const std::int32_t numero = Services.NumeroColonne(Liste, identifiant);
  // NumeroColonne answers 0 for an unknown identifier; going on would match a sort level that
  // itself holds 0.
  if (t == nullptr || numero == 0) return;
  const auto identifiantTri = [&](std::int32_t niveau) {
    return Services.IdentifiantColonne(Liste, Services.ColonneTriImpression(Liste, niveau));
  };
  const auto deplacer = [&](std::int32_t niveau, std::string_view vers) {
    Services.SetColonneTriImpression(Liste, niveau, Services.NumeroColonne(Liste, vers));
    // The stored sort is changed in every case, but the control is only told about levels it has.
    if (ListeImpression != nullptr && ListeImpression->NiveauxTri() >= niveau)
      ListeImpression->SelectionnerTri(niveau, vers);
  };
  // Both levels are tested, as both may sort on the leaving column. In a course list, level 1 then
  // moves to ColCoursProf, and level 2, which reads level 1 again through autre, takes
  // ColCoursMatiere.
  for (std::int32_t niveau = 1; niveau <= 2; ++niveau) {
    if (Services.ColonneTriImpression(Liste, niveau) != numero) continue;
    const std::string autre = identifiantTri(3 - niveau);
    switch (t->Forme) {
      case TTriListeImp::UnNiveau:
        // Defaut is turned into a string_view, so each UnNiveau row of the table must have a
        // non-null one.
        if (niveau == 1) deplacer(1, t->Defaut);
        break;
      case TTriListeImp::Cours:
        deplacer(niveau, autre == "ColCoursProf" ? "ColCoursMatiere" : "ColCoursProf");
        break;
      case TTriListeImp::Eleves:
        if (niveau == 1)
          deplacer(1, autre == "ColElevePrenom" ? "ColEleveClasse" : "ColEleveNom");
        else
          deplacer(2, autre == "ColEleveNom" ? "ColEleveClasse" : "ColEleveNom");
        break;
      case TTriListeImp::Responsables:
        break;
    }
  }
}

void TGestionnaireColonnes::AppliquerTransfert() {
  const std::vector<std::uint32_t> imprimees = Transfert.LignesImprimees();
  // A print must keep at least one column. Nothing has been written yet, so refilling from the
  // catalogue undoes the user's move.
  if (imprimees.empty()) {
    Services.Informer(TraduireOuCle("WinImpContenuSelectionOperationImpossible"),
                      TraduireOuCle("WinImpContenuSelectionColonneObligatoire"));
    // The lists show the columns kept again.
    RemplirTransfert();
    return;
  }
  ICatalogueColonnes& catalogue = Services.Catalogue();
  if (ListeImpression != nullptr) ListeImpression->SetMasquee(true);
  for (std::uint32_t numero : Transfert.LignesDisponibles()) {
    TLigneCatalogueColonne l = catalogue.Lire(numero);
    l.Options = static_cast<std::uint8_t>(l.Options & ~BitColonneAffichee);
    catalogue.Ecrire(numero, l);
    // The sort moves only if it uses this column, so the call does nothing for most columns that
    // were already unprinted.
    DeplacerTri(l.Identifiant);
    if (ListeImpression != nullptr) ListeImpression->SetColonneAffichee(l.Identifiant, false);
  }
  for (std::uint32_t numero : imprimees) {
    TLigneCatalogueColonne l = catalogue.Lire(numero);
    l.Options = static_cast<std::uint8_t>(l.Options | BitColonneAffichee);
    catalogue.Ecrire(numero, l);
    if (ListeImpression != nullptr) {
      ListeImpression->SetColonneAffichee(l.Identifiant, true);
      // The order is not changed here: moves within the printed list have already stored it
      // through DescendreColonne or MonterColonne, and the column list now catches up.
      ListeImpression->SetPositionColonne(l.Identifiant, l.NumeroColonne);
    }
  }
  if (ListeImpression != nullptr) ListeImpression->SetMasquee(false);
  // Rebuilding puts the lists in stored order, so a column just added to the print appears at the
  // rank of its row rather than where it was dropped.
  RemplirTransfert();
}

// Relies on the transfer control having moved the column already, since the columns to shift are
// those found after basse in its printed list.
void TGestionnaireColonnes::DecalerApres(std::uint32_t haute, std::uint32_t basse) {
  ICatalogueColonnes& catalogue = Services.Catalogue();
  const std::int32_t o1 = catalogue.Lire(haute).NumeroColonne;
  TLigneCatalogueColonne b = catalogue.Lire(basse);
  b.NumeroColonne = o1 + 1;
  catalogue.Ecrire(basse, b);
  const std::vector<std::uint32_t> imprimees = Transfert.LignesImprimees();
  auto it = std::find(imprimees.begin(), imprimees.end(), basse);
  // When basse is not in the printed list, only its own order changes.
  if (it == imprimees.end()) return;
  // Starts just past basse, whose order is already set. A following column at 7 goes to 8, which
  // leaves room for the one inserted.
  for (++it; it != imprimees.end(); ++it) {
    TLigneCatalogueColonne l = catalogue.Lire(*it);
    l.NumeroColonne += 1;
    catalogue.Ecrire(*it, l);
  }
}

namespace {
// Both rows are read before either is written, so each takes the other's former order and the
// remaining columns keep theirs.
void echangerOrdres(ICatalogueColonnes& catalogue, std::uint32_t a, std::uint32_t b) {
  TLigneCatalogueColonne la = catalogue.Lire(a), lb = catalogue.Lire(b);
  std::swap(la.NumeroColonne, lb.NumeroColonne);
  catalogue.Ecrire(a, la);
  catalogue.Ecrire(b, lb);
}
}  // namespace

// Here basse is the column that moved and haute the neighbour it passed. If they were stored at 3
// and 5, haute now holds 5 and basse 3, so DecalerApres gives the moved column 6 and pushes the
// later ones on by one.
void TGestionnaireColonnes::DescendreColonne(std::uint32_t haute, std::uint32_t basse) {
  ICatalogueColonnes& catalogue = Services.Catalogue();
  if (catalogue.Lire(haute).NumeroColonne < catalogue.Lire(basse).NumeroColonne)
    echangerOrdres(catalogue, haute, basse);
  else
    DecalerApres(haute, basse);
}

// Moving up past a neighbour whose order is not above the moved column's: the neighbour and
// the columns after it move on by one each, as when moving down, so that their order survives.
void TGestionnaireColonnes::MonterColonne(std::uint32_t haute, std::uint32_t basse) {
  ICatalogueColonnes& catalogue = Services.Catalogue();
  // Here haute is the column that moved. Stored orders 3 and 5 are swapped, giving it 3 and its
  // neighbour 5. With equal orders, say 4 and 4, a swap would change nothing, so the neighbour
  // goes to 5 instead.
  if (catalogue.Lire(basse).NumeroColonne < catalogue.Lire(haute).NumeroColonne)
    echangerOrdres(catalogue, haute, basse);
  else
    DecalerApres(haute, basse);
}

TEnteteImpression EnteteColonneImpression(std::uint8_t liste, std::uint8_t genreAffichageCourant,
                                          const TLigneCatalogueColonne& ligne, std::int32_t largeurCellule,
                                          const std::function<std::int32_t(std::string_view)>& largeurTexte) {
  TEnteteImpression e;
  // The test on 0 is needed because an unknown genre also maps to 0 and would match. ListeImpMEF
  // has no display genre, so its header is never drawn here.
  if (liste == 0 || ListeImpDuGenreAffichage(genreAffichageCourant) != liste) return e;
  e.Dessiner = true;
  // In a cell 80 wide the long caption is used up to a width of 76. The short one is taken without
  // being measured, so it may still be too wide.
  e.Texte = largeurTexte(ligne.TitreLong) <= largeurCellule - 4 ? ligne.TitreLong : ligne.TitreCourt;
  return e;
}

}  // namespace brevanor
