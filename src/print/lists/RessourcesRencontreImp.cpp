/*
 * Fills resource tables with the teachers, students or guardians of a meeting session, and keeps
 * up the temporary student list that the display and the student choices share. A choice from 0 to
 * 2 becomes a flag for the session's queries on guardians and teachers, while students are read
 * from the rows of the shared list. Counting runs the same filling code into throwaway tables, so
 * counts follow what the choices would add. Guardians can then be narrowed to those summoned for a
 * student of the session's classes.
 */
#include "print/lists/RessourcesRencontreImp.h"

#include <algorithm>
#include <optional>
#include <set>

#include "model/administration/ResponsablesEleve.h"
#include "model/people/RelationsRessourceEleve.h"
#include "model/orders/Genres.h"
#include "print/framework/ListeRessourcesImpression.h"
#include "ui/resources/models/ListeEleves.h"

namespace brevanor {

namespace {

constexpr std::uint8_t GenreClasseRelation = 2;

// A student without a link record counts as having no guardian; the test stops there, so the
// record is read only when it was found.
bool sansResponsable(TNetBase* base, std::uint32_t eleve) {
  TypeResponsablesEleve r;
  return TResponsablesEleve::PourEleve(base, eleve, &r) == 0 || (r.Responsable1 == 0 && r.Responsable2 == 0);
}

// The temporary list rebuilt for the session and the chosen class when leaving, also on an
// exception, so that the display keeps its content.
struct rencontreGardeListe {
  IRencontresImp& r;
  ~rencontreGardeListe() { TListeRessourcesRencontreImp::RemplirElevesSession(r, r.SessionCourante(), r.ClasseChoisie()); }
};

}  // namespace

// Returned by reference so that the pointer itself can be installed or replaced; it is null until
// then, and nothing here deletes it.
IRencontresImp*& RencontresImpProgramme() {
  static IRencontresImp* rencontres = nullptr;
  return rencontres;
}

// Any choice outside 0 to 2 gives 0, which the callers take as nothing to add.
std::uint8_t TListeRessourcesRencontreImp::DrapeauDeChoix(std::int32_t choix) {
  switch (choix) {
    case 0: return 1;
    case 1: return 4;
    case 2: return 8;
    default: return 0;
  }
}

void TListeRessourcesRencontreImp::RemplirElevesSession(IRencontresImp& r, std::uint32_t session,
                                                        std::uint32_t classe) {
  TNetBase* base = r.Base();
  TListeElevesRencontre& liste = r.ListeEleves();
  liste.Lignes.clear();
  liste.Existe = true;
  const std::vector<std::uint32_t> avec = r.ElevesAvecRencontre(session);
  const std::set<std::uint32_t> rencontres(avec.begin(), avec.end());
  // Students with a meeting get mark 0 even if they have no guardian; class 0 means no class
  // filter.
  for (std::uint32_t e : rencontres)
    if (classe == 0 || TRelationRessourceEleve::ClasseDEleve(base, e) == classe) liste.Lignes.push_back({{}, e, 0});
  // Starting from the students already having a meeting keeps the class pass from listing them
  // twice; insertion also drops a student met in two classes.
  std::set<std::uint32_t> vus = rencontres;
  const std::vector<std::uint32_t> classes = classe != 0 ? std::vector<std::uint32_t>{classe} : r.ClassesDeSession(session);
  for (std::uint32_t c : classes)
    for (std::uint32_t e : TRelationRessourceEleve::ElevesDeRessource(base, GenreClasseRelation, c))
      if (vus.insert(e).second) liste.Lignes.push_back({{}, e, sansResponsable(base, e) ? -1 : 0});
  const std::int32_t colonne = r.ColonneTriEleves();
  for (TLigneEleveRencontre& l : liste.Lignes) {
    TLigneColonnesEleves ligne{base, l.Eleve, nullptr, nullptr};
    l.Cles[0] = CleTriEleve(ligne, colonne);
    l.Cles[1] = l.Cles[0];
  }
  // Stable, so students with equal keys stay in build order: those with a meeting first, by
  // ascending number.
  std::stable_sort(liste.Lignes.begin(), liste.Lignes.end(),
                   [](const TLigneEleveRencontre& a, const TLigneEleveRencontre& b) { return a.Cles < b.Cles; });
}

// Answers for the list as last filled, and false when it was never built.
bool TListeRessourcesRencontreImp::ExisteEleveSansResponsable(IRencontresImp& r) {
  const TListeElevesRencontre& l = r.ListeEleves();
  return l.Existe && std::any_of(l.Lignes.begin(), l.Lignes.end(),
                                 [](const TLigneEleveRencontre& x) { return x.SansResponsable == -1; });
}

void TListeRessourcesRencontreImp::AjouterResponsables(IRencontresImp& r, std::int32_t choix,
                                                       TTableRessourcesImp& table) {
  if (const std::uint8_t d = DrapeauDeChoix(choix))
    for (std::uint32_t n : r.Responsables(d)) table.Ajouter(n, GenreImpResponsable);
}

void TListeRessourcesRencontreImp::AjouterProfesseurs(IRencontresImp& r, std::int32_t choix,
                                                      TTableRessourcesImp& table, std::uint8_t option) {
  if (const std::uint8_t d = DrapeauDeChoix(choix))
    for (std::uint32_t n : r.Professeurs(d, option)) table.Ajouter(n, GenreImpProfesseur);
}

void TListeRessourcesRencontreImp::AjouterEleves(IRencontresImp& r, std::int32_t choix, TTableRessourcesImp& table) {
  if (DrapeauDeChoix(choix) == 0) return;
  std::optional<rencontreGardeListe> garde;
  if (choix == 2) {
    // Must come before the refill: the temporary passed here is itself destroyed at the end of
    // this statement and already rebuilds the display's list, which would undo a wider filling
    // done earlier.
    garde.emplace(rencontreGardeListe{r});
    RemplirElevesSession(r, r.SessionCourante(), 0);
  }
  const TListeElevesRencontre& liste = r.ListeEleves();
  std::vector<std::int32_t> lignes;
  if (choix == 0) {
    lignes = r.LignesElevesSelectionnees();
  } else {
    // Row numbers start at 1, like those of the selection: three rows give 1, 2, 3, and row 3
    // reads index 2.
    for (std::size_t i = 1; i <= liste.Lignes.size(); ++i) lignes.push_back(static_cast<std::int32_t>(i));
  }
  // A selected row number that is below 1 or past the list's end is skipped.
  for (std::int32_t i : lignes)
    if (i >= 1 && static_cast<std::size_t>(i) <= liste.Lignes.size())
      table.Ajouter(liste.Lignes[static_cast<std::size_t>(i) - 1].Eleve, GenreImpEleve);
}

void TListeRessourcesRencontreImp::AjouterRessources(IRencontresImp& r, std::int32_t choix, std::int32_t genre,
                                                     TTableRessourcesImp& table) {
  switch (genre) {
    case GenreRencontreProfesseurs: AjouterProfesseurs(r, choix, table, 2); break;
    case GenreRencontreEleves: AjouterEleves(r, choix, table); break;
    case GenreRencontreResponsables: AjouterResponsables(r, choix, table); break;
    default: break;
  }
}

TListeRessourcesRencontreImp::TComptes TListeRessourcesRencontreImp::CompterRessources(IRencontresImp& r,
                                                                                      std::int32_t genre) {
  TComptes comptes{};
  for (std::int32_t choix = 0; choix < 3; ++choix) {
    // A fresh table for each choice keeps the counts from adding up; only the first slot of each
    // count is filled, the others stay zero.
    TTableRessourcesImp t(16);
    AjouterRessources(r, choix, genre, t);
    comptes[static_cast<std::size_t>(choix)][0] = t.Nombre();
  }
  return comptes;
}

void TListeRessourcesRencontreImp::FiltrerResponsables(IRencontresImp& r, TTableRessourcesImp& table,
                                                       std::uint32_t session) {
  TNetBase* base = r.Base();
  const std::vector<std::uint32_t> classes = r.ClassesDeSession(session);
  const std::set<std::uint32_t> classesSession(classes.begin(), classes.end());
  TTableRessourcesImp gardes(16);
  for (std::int32_t i = 0; i < table.Nombre(); ++i) {
    const std::uint32_t g = table.GetNumero(i);
    const std::vector<std::uint32_t> e = TResponsablesEleve::ElevesDeResponsable(base, g);
    const std::set<std::uint32_t> eleves(e.begin(), e.end());
    for (std::uint32_t eleve : eleves) {
      if (classesSession.count(TRelationRessourceEleve::ClasseDEleve(base, eleve)) == 0) continue;
      TypeResponsablesEleve lien;
      if (TResponsablesEleve::PourEleve(base, eleve, &lien) == 0) continue;
      // The summons must be on the guardian's own slot: as second guardian, a summons set only for
      // the first does not keep them.
      if ((lien.Responsable1 == g && lien.Responsable1Convoque != 0) ||
          (lien.Responsable2 == g && lien.Responsable2Convoque != 0)) {
        gardes.Ajouter(g, table.GetGenre(i));
        // One matching student is enough, and stopping here adds the guardian once per table
        // entry.
        break;
      }
    }
  }
  // Emptied only after the loop, which still reads it; kept entries return in their order with
  // their kind, and a session without classes leaves the table empty.
  table.Vider();
  table.AjouterTable(gardes);
}

}  // namespace brevanor
