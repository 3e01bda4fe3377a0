/*
 * Edits which catalogue columns a list shows, their order and their widths, writing changes
 * straight to the catalogue and mirroring them on the calling list when there is one. Montrer
 * copies the catalogue rows, then fills Disponibles and Affichees with row numbers; transfers and
 * moves write rows and rebuild both through Remplir. Restaurer writes the copy back, when called
 * or from the destructor if RestaurerALaFermeture is set. Montrer has to come before the changes,
 * since Restaurer does nothing without a copy.
 */
#include "ui/resources/models/EditeurColonnes.h"

#include <algorithm>
#include <utility>

#include "ui/resources/models/CatalogueListes.h"

namespace brevanor {

namespace {

struct ecTTitreListe {
  std::uint8_t Liste;
  const char* Cle;
  const char* CleVue;  // with the list view toggle set; nil: the same key
};
constexpr ecTTitreListe ecTitresListes[] = {
    {listes::Cours, "FiccolonListeDesCours", nullptr},
    {listes::Matieres, "FiccolonListeDesMatieres", nullptr},
    {listes::Professeurs, "FiccolonListeDesProfsCaracteristiques", "FiccolonListeDesProfs"},
    {listes::Groupes, "FiccolonListeDesGroupes", nullptr},
    {listes::Classes, "FiccolonListeDesClassesCaracteristique", "FicColonListeDesClassesStat"},
    {listes::Eleves, "FicColonListeDesEleves", nullptr},
    {listes::MEF, "FicColonListeDesMEF", nullptr},
    {listes::Salles, "FiccolonListeDesSalles", nullptr},
    {listes::ServicesClasse, "FicColonListeDesServicesParClasse", nullptr},
    {listes::Responsables, "FicColonListeDesResponsables", nullptr},
};


// The one-level kinds' default sort column.
struct ecTTriDefaut {
  std::uint8_t Liste;
  const char* Colonne;
};
constexpr ecTTriDefaut ecTrisDefaut[] = {
    {listes::Matieres, "ColMatiereLibelle"}, {listes::MEF, "ColLibelleMEF"},   {listes::Professeurs, "ColProfNom"},
    {listes::Classes, "ColClasseNom"},       {listes::Groupes, "ColGroupeNom"}, {listes::Salles, "ColSalleNom"},
};

// A two-level kind: the column a level goes to, or the other one when the other level holds
// the condition column.
struct ecTTriDeuxNiveaux {
  std::uint8_t Liste;
  int Niveau;
  const char* Condition;  // the other level's column
  const char* SiCondition;
  const char* Sinon;
};
constexpr ecTTriDeuxNiveaux ecTrisDeuxNiveaux[] = {
    {listes::Cours, 1, "ColCoursProf", "ColCoursMatiere", "ColCoursProf"},
    {listes::Cours, 2, "ColCoursProf", "ColCoursMatiere", "ColCoursProf"},
    {listes::Eleves, 1, nullptr, "ColEleveNom", "ColEleveNom"},
    {listes::Eleves, 2, "ColEleveNom", "ColElevePrenom", "ColEleveNom"},
    {listes::Responsables, 1, "ColResponsableNom", "ColResponsablePrenom", "ColResponsableNom"},
    {listes::Responsables, 2, "ColResponsablePrenom", "ColResponsableNom", "ColResponsablePrenom"},
};

// Also the stop test of the catalogue walk in LignesDeLaListe; a row with a nonzero Reserve does
// not belong to the list.
bool ecMemeListe(const TLigneCatalogueColonne& l, std::uint8_t mode, std::uint8_t liste) {
  return l.Genre == mode && l.Reserve == 0 && l.NumeroListe == liste;
}

}  // namespace

// A list missing from the table gives an empty key. Classes with vueListe set gives
// FicColonListeDesClassesStat, while Cours gives the same key either way.
std::string CleTitreEditeurColonnes(std::uint8_t liste, bool vueListe) {
  for (const ecTTitreListe& t : ecTitresListes)
    if (t.Liste == liste) return vueListe && t.CleVue != nullptr ? t.CleVue : t.Cle;
  return {};
}

bool ColonneObligatoire(std::string_view identifiant, std::uint8_t modeAffichage) {
  // The exemption is tested before the general rule, so in these two modes the column can be
  // hidden whatever EstColonneObligatoire answers.
  if (identifiant == "ColProfPrenom" && (modeAffichage == 8 || modeAffichage == 9)) return false;
  return EstColonneObligatoire(identifiant);
}

// The two-level table is searched first and the one-level defaults serve level 1 alone. For Cours,
// level 1 gets ColCoursMatiere when level 2 holds ColCoursProf, and ColCoursProf otherwise.
// Matieres at level 2 gives an empty string, which RetirerDuTri takes as no replacement.
std::string ColonneTriRemplacante(std::uint8_t liste, int niveau, std::string_view autreNiveau) {
  for (const ecTTriDeuxNiveaux& t : ecTrisDeuxNiveaux)
    if (t.Liste == liste && t.Niveau == niveau)
      return t.Condition != nullptr && autreNiveau == t.Condition ? t.SiCondition : t.Sinon;
  if (niveau != 1) return {};
  for (const ecTTriDefaut& t : ecTrisDefaut)
    if (t.Liste == liste) return t.Colonne;
  return {};
}

// The height follows the row count from 10 to 19 rows and keeps the designed height outside that
// range. With 12 rows of 18, a header of 20 and a border of 2, it is 216 + 20 + 4 + 20 = 260.
int HauteurTransfertColonnes(int nombre, int hauteurConcue, int hauteurLigne, int hauteurEntete, int bord) {
  if (nombre < 10 || nombre >= 20) return hauteurConcue;
  return nombre * hauteurLigne + hauteurEntete + 2 * bord + 20;
}

// The context and the calling list are not owned and have to outlive the model, as the destructor
// may still use both to restore.
TModeleEditeurColonnes::TModeleEditeurColonnes(IContexteEditeurColonnes& contexte, IListeColonnesEditees* liste,
                                               std::uint8_t numeroListe, std::uint8_t modeAffichage,
                                               std::function<void()> notification)
    : Contexte(contexte),
      ListeAppelante(liste),
      NumeroListe(numeroListe),
      ModeAffichage(modeAffichage),
      Notification(std::move(notification)) {}

TModeleEditeurColonnes::~TModeleEditeurColonnes() {
  if (RestaurerALaFermeture) Restaurer();
}

// Gathers the row numbers before returning, so callers can write rows without disturbing a walk in
// progress. The catalogue's current position is saved and put back around the search.
std::vector<std::uint32_t> TModeleEditeurColonnes::LignesDeLaListe() {
  ICatalogueColonnes& c = Contexte.Catalogue();
  std::vector<std::uint32_t> lignes;
  TLigneCatalogueColonne cle;
  cle.Genre = ModeAffichage;
  cle.NumeroListe = NumeroListe;
  c.EmpilerPosition();
  std::uint32_t n = 0;
  for (TStatutCatalogue s = c.Chercher(cle, n); s != TStatutCatalogue::Absent && n != 0; s = c.Suivant(n)) {
    // The search accepts any answer but Absent, so it may land on a row of another list; this test
    // ends the walk there and at the end of the wanted list.
    if (!ecMemeListe(c.Lire(n), ModeAffichage, NumeroListe)) break;
    lignes.push_back(n);
  }
  c.DepilerPosition();
  return lignes;
}

void TModeleEditeurColonnes::Montrer() {
  ICatalogueColonnes& c = Contexte.Catalogue();
  Copie.clear();
  c.EmpilerPosition();
  std::uint32_t n = 0;
  // The walk starts from a default key and is not limited to the edited list, so the copy also
  // holds rows of other lists and modes.
  for (TStatutCatalogue s = c.Chercher(TLigneCatalogueColonne{}, n); s != TStatutCatalogue::Absent && n != 0;
       s = c.Suivant(n))
    Copie.emplace_back(n, c.Lire(n));
  c.DepilerPosition();
  // Marks the copy as taken even when it holds no row, which Copie alone could not show.
  CopieGardee = true;
  Remplir();
}

void TModeleEditeurColonnes::Remplir() {
  ICatalogueColonnes& c = Contexte.Catalogue();
  std::vector<std::pair<TLigneCatalogueColonne, std::uint32_t>> lignes;
  for (std::uint32_t n : LignesDeLaListe()) {
    TLigneCatalogueColonne l = c.Lire(n);
    if (Offerte(l)) lignes.emplace_back(std::move(l), n);
  }
  // Rows of equal order keep their catalogue order, because the sort is stable.
  std::stable_sort(lignes.begin(), lignes.end(),
                   [](const auto& a, const auto& b) { return a.first.NumeroColonne < b.first.NumeroColonne; });
  Disponibles.clear();
  Affichees.clear();
  for (const auto& [l, n] : lignes) ((l.Options & BitColonneAffichee) != 0 ? Affichees : Disponibles).push_back(n);
}

bool TModeleEditeurColonnes::Offerte(const TLigneCatalogueColonne& l) const {
  return (l.Options & BitColonnePeutEtreAffichee) != 0 && !EstColonneBidon(NumeroListe, l.Identifiant);
}

bool TModeleEditeurColonnes::EstObligatoire(std::uint32_t ligne) const {
  return ColonneObligatoire(Contexte.Catalogue().Lire(ligne).Identifiant, ModeAffichage);
}

bool TModeleEditeurColonnes::PeutPasser(std::uint32_t ligne) const { return !EstObligatoire(ligne); }

// Refuses a required column before touching anything. Once the passage is granted, the column
// leaves the sort at once, ahead of AppliquerTransfert hiding it.
bool TModeleEditeurColonnes::DemanderPassage(std::uint32_t ligne) {
  if (!PeutPasser(ligne)) return false;
  RetirerDuTri(ligne);
  return true;
}

void TModeleEditeurColonnes::RetirerDuTri(std::uint32_t ligne) {
  ICatalogueColonnes& c = Contexte.Catalogue();
  c.EmpilerPosition();
  const std::string id = c.Lire(ligne).Identifiant;
  c.DepilerPosition();
  // Both levels are read before either is changed, so each replacement is chosen from the former
  // pair.
  const std::string tris[2] = {Contexte.ColonneTri(NumeroListe, 1), Contexte.ColonneTri(NumeroListe, 2)};
  for (int niveau = 1; niveau <= 2; ++niveau) {
    if (tris[niveau - 1].empty() || tris[niveau - 1] != id) continue;
    // The index picks the other level: level 1 reads tris[1], level 2 reads tris[0].
    const std::string nouvelle = ColonneTriRemplacante(NumeroListe, niveau, tris[2 - niveau]);
    if (nouvelle.empty()) continue;
    Contexte.SetColonneTri(NumeroListe, niveau, nouvelle);
    if (ListeAppelante != nullptr) ListeAppelante->SetColonneTri(niveau, nouvelle);
  }
}

// Takes the full content of both sides after a transfer. It does not test for required columns;
// that refusal belongs to DemanderPassage.
void TModeleEditeurColonnes::AppliquerTransfert(const std::vector<std::uint32_t>& disponibles,
                                                const std::vector<std::uint32_t>& affichees) {
  ICatalogueColonnes& c = Contexte.Catalogue();
  if (ListeAppelante != nullptr) ListeAppelante->Suspendre(true);
  const auto ecrire = [&](std::uint32_t n, bool affichee) {
    // The row is read afresh so that the shown bit alone changes and its order and widths are
    // kept.
    TLigneCatalogueColonne l = c.Lire(n);
    l.Options = static_cast<std::uint8_t>(affichee ? l.Options | BitColonneAffichee : l.Options & ~BitColonneAffichee);
    c.Ecrire(n, l);
    if (ListeAppelante != nullptr) ListeAppelante->AfficherColonne(l.Identifiant, affichee);
  };
  for (std::uint32_t n : disponibles) ecrire(n, false);
  // Written second, so a row present in both vectors ends up shown.
  for (std::uint32_t n : affichees) ecrire(n, true);
  if (ListeAppelante != nullptr) ListeAppelante->Suspendre(false);
  Remplir();
  AnnulerActif = true;
  Contexte.RafraichirGroupesDeTravail();
}

void TModeleEditeurColonnes::Deplacer(std::uint32_t deplacee, std::uint32_t voisine) {
  ICatalogueColonnes& c = Contexte.Catalogue();
  TLigneCatalogueColonne a = c.Lire(deplacee), b = c.Lire(voisine);
  if (ListeAppelante != nullptr) {
    const int position = ListeAppelante->PositionColonne(b.Identifiant);
    // A negative position means the list lacks the neighbour; nothing moves then, but the orders
    // are still read back below.
    if (position >= 0) ListeAppelante->SetPositionColonne(a.Identifiant, position);
    // Moving one column can shift others, so the order of each offered column is read back from
    // the list. Columns the list does not have keep their stored order.
    for (std::uint32_t n : LignesDeLaListe()) {
      TLigneCatalogueColonne l = c.Lire(n);
      if (!Offerte(l)) continue;
      const int p = ListeAppelante->PositionColonne(l.Identifiant);
      if (p < 0) continue;
      l.NumeroColonne = p;
      c.Ecrire(n, l);
    }
  } else {
    // Without a calling list the two rows exchange their orders.
    std::swap(a.NumeroColonne, b.NumeroColonne);
    c.Ecrire(deplacee, a);
    c.Ecrire(voisine, b);
  }
  Remplir();
  AnnulerActif = true;
}

void TModeleEditeurColonnes::RetablirLargeurs() {
  ICatalogueColonnes& c = Contexte.Catalogue();
  // Keeps the index within the ten width entries, from 0 to 9.
  const int entree = std::clamp(Contexte.EntreeLargeurCourante(), 0, 9);
  for (std::uint32_t n : LignesDeLaListe()) {
    TLigneCatalogueColonne l = c.Lire(n);
    // A column without default widths is skipped and keeps its current ones. Remplir is not needed
    // afterwards, as widths play no part in the two sides or their order.
    if (!Contexte.LargeursParDefaut(NumeroListe, l.Identifiant, l.Largeurs)) continue;
    c.Ecrire(n, l);
    if (ListeAppelante != nullptr)
      ListeAppelante->SetLargeurColonne(l.Identifiant, LargeurCatalogueBornee(l.Largeurs[static_cast<std::size_t>(entree)]));
  }
  AnnulerActif = true;
  Contexte.RafraichirAffichageCourant();
}

// Ignores copied rows of other lists or modes, and columns the calling list does not have.
void TModeleEditeurColonnes::AppliquerALaListe(const TLigneCatalogueColonne& l) {
  if (ListeAppelante == nullptr || !ecMemeListe(l, ModeAffichage, NumeroListe)) return;
  if (ListeAppelante->PositionColonne(l.Identifiant) < 0) return;
  const int entree = std::clamp(Contexte.EntreeLargeurCourante(), 0, 9);
  ListeAppelante->AfficherColonne(l.Identifiant, (l.Options & BitColonneAffichee) != 0);
  ListeAppelante->SetLargeurColonne(l.Identifiant, LargeurCatalogueBornee(l.Largeurs[static_cast<std::size_t>(entree)]));
}

void TModeleEditeurColonnes::Restaurer() {
  // Cleared first, so a restore made before closing is not repeated by the destructor.
  RestaurerALaFermeture = false;
  if (!CopieGardee) return;
  ICatalogueColonnes& c = Contexte.Catalogue();
  if (ListeAppelante != nullptr) ListeAppelante->Suspendre(true);
  // Rows are written back by number, which relies on the numbers still designating the same rows
  // as when Montrer took the copy.
  for (const auto& [n, l] : Copie) c.Ecrire(n, l);
  // The calling list shows its former columns, in their former order.
  std::vector<const TLigneCatalogueColonne*> lignes;
  // These pointers aim into Copie, which therefore has to stay unchanged until the clear below.
  for (const auto& [n, l] : Copie) lignes.push_back(&l);
  std::stable_sort(lignes.begin(), lignes.end(), [](const auto* a, const auto* b) { return a->NumeroColonne < b->NumeroColonne; });
  // Columns are put back from the lowest order upwards, each with its visibility and width set
  // before its position.
  for (const TLigneCatalogueColonne* l : lignes) {
    AppliquerALaListe(*l);
    if (ListeAppelante != nullptr && ecMemeListe(*l, ModeAffichage, NumeroListe) && Offerte(*l) &&
        ListeAppelante->PositionColonne(l->Identifiant) >= 0)
      ListeAppelante->SetPositionColonne(l->Identifiant, l->NumeroColonne);
  }
  if (ListeAppelante != nullptr) ListeAppelante->Suspendre(false);
  Copie.clear();
  CopieGardee = false;
  // Runs after the catalogue and the list are restored, so the callback sees the former state; it
  // may be called from the destructor.
  if (Notification) Notification();
  Contexte.RafraichirGroupesDeTravail();
}

}  // namespace brevanor
