// The room-group display model over an open base: the occupation of the group, its rooms and
// placeholders, the classes of the other rooms, the priority tables, the row texts and the
// operations that change the group, each in one base transaction.
#include <algorithm>
#include <set>

#include "core/objects/Classe.h"
#include "core/objects/Format.h"
#include "engine/rooms/GestionGroupeSalles.h"
#include "kernel/Traduire.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/PrioriteGroupeDeSalles.h"
#include "model/people/RelationSalles.h"
#include "model/people/Salles.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/SessionTravail.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// A procedure's refusal, freed; whether it succeeded.
bool ggbReussi(bool ok, TResultatParCode*& resultat) {
  // The result is taken by reference because callers pass it beside the call that fills it: a copy
  // could be made before that call has run. Clearing it also lets the caller use the same variable
  // for its next order.
  if (resultat != nullptr) LibererEtNil(resultat);
  return ok;
}

// Sorts by the key, equal keys kept in their order (without the temporary buffer of a stable sort).
template <class T, class Cle>
void ggbTrier(std::vector<T>& v, Cle cle) {
  std::vector<std::pair<std::pair<std::uint32_t, std::size_t>, T>> decores;
  decores.reserve(v.size());
  // The original index is the second part of the key, so no two keys are equal and std::sort gives
  // the same order as a stable sort would.
  for (std::size_t i = 0; i < v.size(); ++i) decores.push_back({{cle(v[i]), i}, v[i]});
  std::sort(decores.begin(), decores.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < v.size(); ++i) v[i] = decores[i].second;
}

// The records (number, resource, priority) of the group's priorities of one genre, by priority.
struct TGgbPriorite {
  std::uint32_t Numero = 0, Ressource = 0, Priorite = 0;
};
std::vector<TGgbPriorite> ggbPriorites(TNetBase* base, std::uint32_t groupe, std::uint8_t genre) {
  std::vector<TGgbPriorite> liste;
  for (std::uint32_t n : PrioritesDuGroupeDeSalles(base, groupe)) {
    TypePrioriteRessourceGroupeDeSalles p;
    // A record that can't be read is left out, as are those of the other genre.
    if (LirePrioriteGroupeDeSalles(base, n, p) && p.GenreRessource == genre)
      liste.push_back({n, p.Ressource, p.PrioriteRessource});
  }
  ggbTrier(liste, [](const TGgbPriorite& p) { return p.Priorite; });
  return liste;
}

}  // namespace

TInfosAffichageSalleGestionGroupe::TInfosAffichageSalleGestionGroupe(TNetBase* base, std::uint32_t groupe,
                                                                     bool renumeroter, bool sallesExtraitesSeulement,
                                                                     std::uint8_t genre, bool coursExtraitsSeulement,
                                                                     const TypeDomaineHebdomadaire& semaines)
    : Groupe(groupe),
      SallesExtraitesSeulement(sallesExtraitesSeulement),
      CoursExtraitsSeulement(coursExtraitsSeulement),
      GenrePriorite(genre),
      Semaines(semaines),
      Base(base) {
  // The steps below depend on each other: SalleVide, the group's figures and the occupation are
  // read by Calculer, which does not recount the occupation for genre 0, and the concerned
  // resources have to be known before the priority tables are filled. When the group's record
  // can't be read, its site, capacity and occurrences stay 0.
  SalleVide = TAccesSalles::NumeroVide(base);
  TypeSalle g;
  if (TAccesSalles::LireArticle(base, groupe, g)) {
    SiteGroupe = g.Site;
    CapaciteGroupe = g.Capacite;
    OccurencesGroupe = g.NombreDOccurences;
  }
  TypeGroupe = TAccesSalles::GetGenreSalle(base, groupe);
  CalculerOccupation(false);
  // Renumbering comes before the tables are built, since they copy the priorities of the
  // relations. A refusal is freed and construction goes on.
  if (renumeroter) {
    TResultatParCode* r = nullptr;
    RenumeroterPrioritesRelationsSalles(base, groupe, &r);
    (void)ggbReussi(true, r);
  }
  (void)MettreAJourRessourcesConcernees();
  (void)Calculer(0);
}

bool TInfosAffichageSalleGestionGroupe::MettreAJourRessourcesConcernees() {
  // Both lists are emptied first because they are handed over to be filled again. Here a null
  // result means success; a non-null one belongs to this method, which frees it.
  ProfesseursConcernes.clear();
  ClassesConcernees.clear();
  TResultat* r = RecalculerPrioritesGroupeDeSalles(Base, Groupe, &ProfesseursConcernes, &ClassesConcernees, Semaines);
  if (r == nullptr) return true;
  Liberer(r);
  return false;
}

// Occupation.

void TInfosAffichageSalleGestionGroupe::RemplirOccupation(TypeOccupation& occupation, bool extraitsSeuls) const {
  occupation.clear();
  // The group itself is visited as well as its members, because a course may be attached to the
  // group as a whole or to one of its rooms.
  std::vector<std::uint32_t> salles{Groupe};
  for (std::uint32_t m : TRelationSalles::SallesMembres(Base, Groupe, MS_Simples | MS_Groupes | MS_Descendre))
    salles.push_back(m);
  std::set<std::uint32_t> relations;
  for (std::uint32_t salle : salles)
    for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
             Base, GenreSalle, salle, {0}, TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune)) {
      // A relation reached through several rooms counts once. It is marked before its course is
      // read, so a course that is rejected is not read again either.
      if (!relations.insert(v.Relation).second) continue;
      TypeCours c;
      // Only courses that can be read, are not of the PC_CoursPere kind and have a state from 1 to
      // 3 take up room.
      if (!TCours::Lire(Base, v.Cours, c) || c.Parente == PC_CoursPere || c.Etat < 1 || c.Etat > 3) continue;
      if (extraitsSeuls && c.EstExtrait == 0) continue;
      // A week counts when both the relation and the course hold it. A course at place 10 lasting
      // 3, present in weeks 2 and 3, adds one to six cells: places 10, 11 and 12 in each week. The
      // displayed weeks are not applied here but in CalculerSallesManquantes, so the map covers
      // the whole year.
      const TypeDomaineHebdomadaire semaines = v.Domaine & c.DomaineCours;
      for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
        if (semaines.Contient(w))
          for (std::uint32_t p = c.Place; p < c.Place + c.Duree; ++p) ++occupation[{w, p}];
    }
}

void TInfosAffichageSalleGestionGroupe::CalculerOccupation(bool garderGroupe) {
  // OccupationGroupe counts the courses whether extracted or not. Keeping it spares a full visit
  // when just the extracted courses have changed; it has to be recounted once the group's rooms
  // change.
  if (!garderGroupe) RemplirOccupation(OccupationGroupe, false);
  if (CoursExtraitsSeulement)
    RemplirOccupation(OccupationRetenue, true);
  else
    OccupationRetenue = OccupationGroupe;
}

// Tables.

const std::vector<TInfosAffichageSalleGestionGroupe::TypeLigne>& TInfosAffichageSalleGestionGroupe::Table(
    std::uint8_t table) const {
  // Reading a table number past 5 gives this empty list, so the row getters answer as they do for
  // a row past the end.
  static const std::vector<TypeLigne> aucune;
  return table < 6 ? Tables[table] : aucune;
}

std::vector<TInfosAffichageSalleGestionGroupe::TypeLigne>& TInfosAffichageSalleGestionGroupe::Table(std::uint8_t table) {
  // Unlike the const form, a number past 5 is brought back to the last table, since a writable
  // reference has to lead to a real one.
  return Tables[std::min<std::uint8_t>(table, 5)];
}

void TInfosAffichageSalleGestionGroupe::CompterSallesDuGroupe() {
  NombreSalles = 0;
  OccurencesSalles = 0;
  std::vector<TypeLigne>& lignes = Table(TGS_SallesDuGroupe);
  // This also drops the placeholder rows, so CalculerSallesManquantes has to run afterwards to put
  // them back.
  lignes.clear();
  for (std::uint32_t relation : TRelationSalles::RelationsDuGroupe(Base, Groupe)) {
    TypeRelationSalles r;
    if (!TRelationSalles::Lire(Base, relation, r)) continue;
    ++NombreSalles;
    // NombreSalles counts rooms, whereas this adds up how many courses they can take at once: one
    // room of 3 occurrences and one of 1 give 2 rooms and 4 occurrences.
    OccurencesSalles += TAccesSalles::GetNombreDOccurences(Base, r.NumeroSalle);
    lignes.push_back({r.NumeroSalle, r.Priorite, 0});
  }
}

void TInfosAffichageSalleGestionGroupe::CalculerSallesManquantes() {
  OccupationMaxAnnee = 0;
  OccupationMax = 0;
  // The two peaks differ in scope: the first covers the whole year and every counted course, the
  // second the displayed weeks and the retained courses only.
  for (const auto& [cle, n] : OccupationGroupe) OccupationMaxAnnee = std::max(OccupationMaxAnnee, n);
  for (const auto& [cle, n] : OccupationRetenue)
    if (Semaines.Contient(cle.first)) OccupationMax = std::max(OccupationMax, n);
  // The comparison comes first because the operands are unsigned and the difference would wrap. A
  // peak of 5 courses against 3 occurrences leaves 2 rooms missing; 3 against 5 leaves none.
  SallesManquantes = OccupationMax > OccurencesSalles ? static_cast<std::int32_t>(OccupationMax - OccurencesSalles) : 0;
  std::vector<TypeLigne>& lignes = Table(TGS_SallesDuGroupe);
  // Placeholders already present are removed first, so a second call does not pile them up.
  std::erase_if(lignes, [&](const TypeLigne& l) { return l.Element == SalleVide; });
  // Placeholders take order 0, which puts them ahead of the rooms numbered from 1. The row
  // arithmetic of AjouterSalles and DeplacerSalles relies on them being the first SallesManquantes
  // rows.
  lignes.insert(lignes.begin(), static_cast<std::size_t>(SallesManquantes), TypeLigne{SalleVide, 0, 0});
  ggbTrier(lignes, [](const TypeLigne& l) { return l.Ordre; });
}

void TInfosAffichageSalleGestionGroupe::ClasserSalles() {
  for (std::uint8_t t : {TGS_SallesTotales, TGS_SallesIndisponibles, TGS_SallesPartielles}) Table(t).clear();
  std::uint32_t position = 0;
  // These limits come from the last CalculerSallesManquantes, which therefore has to run before
  // this method whenever the occupation or the displayed weeks change.
  const TLimitesRattachement limites{OccupationMaxAnnee, OccupationMax};
  (void)TAccesSalles::PourChaque(Base, 3, [&](std::uint32_t salle) {
    // The position is advanced before any room is skipped, so it stays the room's rank in the full
    // visit whatever filter is on. As it only grows, the three tables are filled in order and need
    // no sort.
    ++position;
    if (salle == SalleVide) return false;
    if (SallesExtraitesSeulement && !TAccesSalles::EstExtraite(Base, salle, false)) return false;
    std::uint32_t raisons = 0;
    const std::uint32_t verdict = TRelationSalles::VerifierRattachement(Base, Groupe, salle, CapaciteGroupe, false,
                                                                        &limites, &raisons, OccurencesGroupe, SiteGroupe);
    // Verdict 1 is totally free and 2 partly occupied. Any other verdict makes the room
    // unavailable, except when the RR_Lui reason is set: that room then appears in none of the
    // three tables.
    if (verdict == 1)
      Table(TGS_SallesTotales).push_back({salle, position, 0});
    else if (verdict == 2)
      Table(TGS_SallesPartielles).push_back({salle, position, 0});
    else if ((raisons & RR_Lui) == 0)
      Table(TGS_SallesIndisponibles).push_back({salle, position, static_cast<std::uint16_t>(raisons)});
    return false;
  });
}

void TInfosAffichageSalleGestionGroupe::RemplirPriorites(std::uint8_t genre) {
  const std::uint8_t table = genre == GenreProfesseur ? TGS_Professeurs : TGS_Classes;
  const std::vector<std::uint32_t>& concernes = genre == GenreProfesseur ? ProfesseursConcernes : ClassesConcernees;
  std::vector<TypeLigne>& lignes = Table(table);
  lignes.clear();
  const std::vector<TGgbPriorite> priorites = ggbPriorites(Base, Groupe, genre);
  // A concerned resource without a priority record gets no row. The records are sorted by
  // priority, so if a resource had several, the search would stop at the lowest.
  for (std::uint32_t r : concernes)
    for (const TGgbPriorite& p : priorites)
      if (p.Ressource == r) {
        lignes.push_back({r, p.Priorite, 0});
        break;
      }
  ggbTrier(lignes, [](const TypeLigne& l) { return l.Ordre; });
}

bool TInfosAffichageSalleGestionGroupe::Calculer(std::uint8_t genre) {
  try {
    // In each case that runs them, CompterSallesDuGroupe precedes CalculerSallesManquantes, which
    // needs its occurrence total, and ClasserSalles comes after both because it uses their peaks.
    // Case 1 reuses the peaks already held.
    switch (genre) {
      case 0:
        CompterSallesDuGroupe();
        CalculerSallesManquantes();
        ClasserSalles();
        RemplirPriorites(GenreProfesseur);
        RemplirPriorites(GenreClasse);
        return true;
      case 1:
        ClasserSalles();
        return true;
      case 2:
      case 3:
        CompterSallesDuGroupe();
        CalculerSallesManquantes();
        ClasserSalles();
        return true;
      case 4:
        CompterSallesDuGroupe();
        CalculerSallesManquantes();
        return true;
      case 5:
        // Any genre other than GenreClasse is treated as the teachers, as in ListePriorite and
        // DeplacerPriorites.
        RemplirPriorites(GenrePriorite == GenreClasse ? GenreClasse : GenreProfesseur);
        return true;
      case 6:
        CalculerOccupation(true);
        CompterSallesDuGroupe();
        CalculerSallesManquantes();
        RemplirPriorites(GenreProfesseur);
        RemplirPriorites(GenreClasse);
        return true;
      default:
        return false;
    }
  } catch (const std::exception&) {
    return false;
  }
}

std::int32_t TInfosAffichageSalleGestionGroupe::NombreLignes(std::uint8_t table) const {
  return static_cast<std::int32_t>(Table(table).size());
}

std::uint32_t TInfosAffichageSalleGestionGroupe::Element(std::uint8_t table, std::int32_t ligne) const {
  const auto& lignes = Table(table);
  return ligne >= 0 && static_cast<std::size_t>(ligne) < lignes.size() ? lignes[static_cast<std::size_t>(ligne)].Element
                                                                         : 0;
}

std::int32_t TInfosAffichageSalleGestionGroupe::LigneDe(std::uint8_t table, std::uint32_t element) const {
  // The three room classes are not searched and answer -1. For SalleVide, the search of the
  // group's rooms gives the first placeholder.
  if (table < TGS_SallesDuGroupe) return -1;
  const auto& lignes = Table(table);
  for (std::size_t i = 0; i < lignes.size(); ++i)
    if (lignes[i].Element == element) return static_cast<std::int32_t>(i);
  return -1;
}

std::uint16_t TInfosAffichageSalleGestionGroupe::RaisonsDeLigne(std::int32_t ligne) const {
  const auto& lignes = Table(TGS_SallesIndisponibles);
  return ligne >= 0 && static_cast<std::size_t>(ligne) < lignes.size() ? lignes[static_cast<std::size_t>(ligne)].Raisons
                                                                         : 0;
}

bool TInfosAffichageSalleGestionGroupe::EstSalleNecessaire(std::int32_t ligne) const {
  const auto& lignes = Table(TGS_SallesDuGroupe);
  return ligne >= 0 && static_cast<std::size_t>(ligne) < lignes.size() &&
         lignes[static_cast<std::size_t>(ligne)].Element == SalleVide;
}

std::vector<std::uint32_t> TInfosAffichageSalleGestionGroupe::ListePriorite() const {
  std::vector<std::uint32_t> liste;
  for (const TypeLigne& l : Table(GenrePriorite == GenreClasse ? TGS_Classes : TGS_Professeurs)) liste.push_back(l.Element);
  return liste;
}

// Texts.

std::string TInfosAffichageSalleGestionGroupe::TexteSalle(std::uint32_t salle) const {
  std::string nom = TAccesSalles::GetNom(Base, salle);
  const std::uint32_t n = TAccesSalles::GetNombreDOccurences(Base, salle);
  // A room of 3 occurrences shows as its name followed by " (3)"; with 0 or 1 the name stands
  // alone.
  if (n > 1) nom += Formater(" (%d)", {static_cast<std::int64_t>(n)});
  return nom;
}

std::string TInfosAffichageSalleGestionGroupe::TexteCapacite(std::uint32_t salle) const {
  return TAccesSalles::GetCapaciteTexte(Base, salle);
}

std::string TInfosAffichageSalleGestionGroupe::TextePriorite(std::uint8_t genre, std::uint32_t ressource) const {
  return genre == GenreProfesseur ? TAccesProfesseurs::GetNomFormate(Base, ressource, 3)
                                  : TAccesClasses::GetNom(Base, ressource);
}

std::string TInfosAffichageSalleGestionGroupe::MessageAjoutImpossible(std::int32_t refusees, std::int32_t selectionnees) {
  std::string format;
  TraduireCle("WinAffSalleGestionGroupeAjoutSalleImpossible", format);
  // The translated text has to take its two numbers in this order: refused, then selected.
  return Formater(format, {static_cast<std::int64_t>(refusees), static_cast<std::int64_t>(selectionnees)});
}

// Operations.

bool TInfosAffichageSalleGestionGroupe::DansTransaction(const std::function<bool()>& travail) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(Base);
  // A base that is not a TNetBaseZoK is answered false without running the work, which callers see
  // as a failed order.
  if (zok == nullptr) return false;
  // The modified state is noted before the transaction starts, so that undoing can tell whether
  // the base became modified only through this work; in that case the session is closed as well.
  const bool modifieeAvant = zok->GetModifiee();
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  const auto annuler = [&] {
    transaction.Annuler();
    if (!modifieeAvant && zok->GetModifiee()) zok->Session()->Fermer();
  };
  bool ok = false;
  try {
    ok = travail();
  } catch (...) {
    // An exception undoes the transaction before going on to the caller, so the caller's table
    // rebuild is then skipped.
    annuler();
    throw;
  }
  if (!ok) {
    annuler();
    return false;
  }
  if (TErreur* e = transaction.Valider()) Liberer(e);
  return true;
}

std::vector<std::uint32_t> TInfosAffichageSalleGestionGroupe::SallesReellesParPriorite() const {
  std::vector<std::uint32_t> salles;
  // Leaving out the placeholders makes an index in this list equal to the displayed row minus
  // SallesManquantes.
  for (const TypeLigne& l : Table(TGS_SallesDuGroupe))
    if (l.Element != SalleVide) salles.push_back(l.Element);
  return salles;
}

std::int32_t TInfosAffichageSalleGestionGroupe::AjouterSalles(const std::vector<std::uint32_t>& salles,
                                                              std::optional<std::int32_t> ligneCible) {
  std::int32_t refusees = 0;
  const bool ok = DansTransaction([&] {
    std::uint32_t a = NombreSalles + 1;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> aDecaler;  // relation, priority
    if (ligneCible) {
      // Turns a 0-based row into a 1-based priority past the placeholders: with 2 placeholders,
      // row 3 is the second real room and gives 2. A row among the placeholders gives 1, ahead of
      // the existing rooms.
      a = static_cast<std::uint32_t>(std::max(*ligneCible + 1 - SallesManquantes, 1));
      for (std::uint32_t relation : TRelationSalles::RelationsDuGroupe(Base, Groupe)) {
        TypeRelationSalles r;
        // The relations to shift are gathered before any room is attached, so the new relations
        // are not among them.
        if (TRelationSalles::Lire(Base, relation, r) && r.Priorite >= a) aDecaler.emplace_back(relation, r.Priorite);
      }
    }
    std::uint32_t ajoutees = 0;
    for (std::size_t i = 0; i < salles.size(); ++i) {
      const std::uint32_t salle = salles[i];
      // The first room is attached without this check. Each later one is checked once the rooms
      // before it have joined, and verdict 0 refuses that room alone without ending the
      // transaction.
      if (i > 0 && TRelationSalles::VerifierRattachement(Base, Groupe, salle, CapaciteGroupe, true, nullptr, nullptr,
                                                         OccurencesGroupe, SiteGroupe) == 0) {
        ++refusees;
        continue;
      }
      TResultatParCode* r = nullptr;
      // From here a refused order, unlike a refused room, ends the work and undoes the rooms
      // already attached.
      if (!ggbReussi(CreerRelationSalles(Base, Groupe, salle, a + static_cast<std::uint32_t>(i), &r), r)) return false;
      if (!ggbReussi(ModifierSiteSalleNumero(Base, salle, SiteGroupe, &r), r)) return false;
      ++ajoutees;
    }
    for (const auto& [relation, priorite] : aDecaler) {
      TResultatParCode* r = nullptr;
      if (!ggbReussi(ModifierPrioriteRelationSalle(Base, relation, priorite + ajoutees, &r), r)) return false;
    }
    return true;
  });
  // The occupation is recounted because it includes the courses of member rooms. This runs after a
  // failure too, so that the tables show what the base holds once the work is undone.
  CalculerOccupation(false);
  (void)Calculer(0);
  return ok ? refusees : -1;
}

bool TInfosAffichageSalleGestionGroupe::RetirerSalles(const std::vector<std::uint32_t>& salles) {
  const bool ok = DansTransaction([&] {
    for (std::uint32_t salle : salles) {
      // The deletion below is given no relation number: it acts on the relation this search has
      // just found, so nothing may come between them. A room that is not in the group is passed
      // over.
      if (!TRelationSalles::ChercherGroupeSalle(Base, Groupe, salle)) continue;
      TResultatParCode* r = nullptr;
      if (!ggbReussi(SupprimerRelationSalles(Base, false, &r), r)) return false;
    }
    TResultatParCode* r = nullptr;
    // Removing rooms leaves gaps in the priorities, which are closed inside the same transaction
    // so that both changes stand or fall together.
    RenumeroterPrioritesRelationsSalles(Base, Groupe, &r);
    return ggbReussi(r == nullptr, r);
  });
  CalculerOccupation(false);
  (void)Calculer(0);
  return ok;
}

bool TInfosAffichageSalleGestionGroupe::DeplacerSalles(std::uint8_t direction, const std::vector<std::uint32_t>& salles,
                                                       std::optional<std::int32_t> ligneCible) {
  std::optional<std::int32_t> cible;
  // The target row becomes an index among the real rooms: with 2 placeholders, row 4 gives 2, and
  // a placeholder row gives 0.
  if (ligneCible) cible = std::max(*ligneCible - SallesManquantes, 0);
  const std::vector<std::uint32_t> ordre = OrdreDeplace(SallesReellesParPriorite(), salles, direction, cible);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lignes;
  for (const TypeLigne& l : Table(TGS_SallesDuGroupe)) lignes.emplace_back(l.Element, l.Ordre);
  // The placeholder rows are still in lignes, so SalleVide is passed to have them left out.
  const auto changements = PrioritesAChanger(lignes, ordre, SalleVide);
  const bool ok = DansTransaction([&] {
    for (const auto& [salle, priorite] : changements) {
      // The priority change applies to the relation found here. Unlike in RetirerSalles, a room
      // that is not found fails the whole move. As a move changes neither the members nor their
      // courses, rebuilding the group's table is enough afterwards.
      if (!TRelationSalles::ChercherGroupeSalle(Base, Groupe, salle)) return false;
      TResultatParCode* r = nullptr;
      if (!ggbReussi(ModifierPrioriteSalleRelationSalle(Base, priorite, &r), r)) return false;
    }
    return true;
  });
  (void)Calculer(4);
  return ok;
}

bool TInfosAffichageSalleGestionGroupe::DeplacerPriorites(std::uint8_t direction,
                                                          const std::vector<std::uint32_t>& ressources,
                                                          std::optional<std::int32_t> ligneCible) {
  const std::uint8_t genre = GenrePriorite == GenreClasse ? GenreClasse : GenreProfesseur;
  std::vector<std::uint32_t> montres = ListePriorite();
  // The target needs no correction here, since the priority tables have no placeholders.
  const std::vector<std::uint32_t> sousOrdre = OrdreDeplace(montres, ressources, direction, ligneCible);
  const std::vector<TGgbPriorite> priorites = ggbPriorites(Base, Groupe, genre);
  std::vector<std::uint32_t> complet;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> lignes;
  for (const TGgbPriorite& p : priorites) {
    complet.push_back(p.Ressource);
    lignes.emplace_back(p.Ressource, p.Priorite);
  }
  // The table may show only some of the recorded resources, so the move is carried over to the
  // full list before numbering. With A B C D recorded and B D shown, moving D up gives A D C B: D
  // takes 2 and B takes 4, while A and C keep their priorities.
  const auto changements = PrioritesAChanger(lignes, OrdreComplet(complet, sousOrdre), std::nullopt);
  TNetGenre* table = TablePrioritesGroupeDeSalles(Base);
  const bool ok = DansTransaction([&] {
    for (const auto& [ressource, priorite] : changements) {
      // Besides testing that the record exists, this call comes right before a change that names
      // no record, so the pair has to stay together.
      if (table == nullptr || !ExistePrioriteRessourceGroupeDeSalles(Base, Groupe, genre, ressource)) return false;
      TResultatParCode* r = nullptr;
      if (!ggbReussi(ModifierPrioriteRessourceGroupeDeSalles(Base, priorite, &r), r)) return false;
    }
    return true;
  });
  // Rebuilt whether or not the work succeeded, so the rows match the priorities held in the base.
  RemplirPriorites(genre);
  return ok;
}

}  // namespace brevanor
