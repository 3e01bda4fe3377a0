/*
 * Keeps the participants of a set of councils of one session and works out, place by place, what
 * holds each of them: other councils, unavailabilities, teaching courses. Initialiser sets the
 * session and the headings, adding or taking out a council updates the participants, and
 * Recalculer then fills the arrays indexed by place. Those arrays exist only while the set holds a
 * single council, and the range queries and LibererPlage read them, so Recalculer has to run
 * first. The free functions at the end build a context of their own to test a duration or a place,
 * while one shared context is held for each base.
 */
#include "meetings/councils/OccupationConseils.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "model/councils/ConseilsDeClasse.h"
#include "model/councils/ConvocationsConseil.h"
#include "model/councils/CoursConseil.h"
#include "model/councils/CoursGenantsSession.h"
#include "model/councils/IndisponibilitesConseil.h"
#include "model/councils/IndisponibilitesParticipantConseil.h"
#include "model/councils/ParticipantsConseil.h"
#include "model/councils/SessionsConseil.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/orders/Genres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

bool ocPlace(std::uint8_t etat) { return etat == EC_Impose || etat == EC_ToujoursPose || etat == EC_Pose; }
bool ocRessourceDeCours(std::uint8_t genre) {
  return genre == GPO_ProfPrincipal || genre == GPO_Professeur || genre == GPO_Classe || genre == GPO_Ressource;
}
bool ocProfesseur(std::uint8_t genre) { return genre == GPO_ProfPrincipal || genre == GPO_Professeur; }

// A placed council of the session: its course, place, duration and lock.
struct TConseilPlace {
  std::uint32_t Conseil = 0, Cours = 0, Place = 0, Duree = 0;
  bool Verrouille = false;
};
// Read again from the base at each call, so a list already obtained does not follow later orders.
// A council whose state says placed but which has no place is left out, which spares the callers
// from testing the place.
std::vector<TConseilPlace> ocConseilsPlaces(TNetBase* base, std::uint32_t session) {
  std::vector<TConseilPlace> places;
  for (const std::uint32_t conseil : TConseilDeClasse::DeSession(base, session)) {
    const std::uint32_t numero = TConseilDeClasse::CoursDe(base, conseil);
    TypeCours c;
    if (TCours::Lire(base, numero, c) && ocPlace(c.Etat) && c.Place != PlaceConseilNonPlace)
      places.push_back({conseil, numero, c.Place, c.Duree, c.Etat == EC_Impose});
  }
  return places;
}

bool ocAvecRessource(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource) {
  return TRelationCoursRessource::Existe(base, cours, genre, ressource);
}

// The position of each teacher in the teachers' name index (3), for the list's order.
std::map<std::uint32_t, std::size_t> ocRangsProfesseurs(TNetBase* base) {
  std::map<std::uint32_t, std::size_t> rangs;
  TNetGenre* t = TableDuGenre(base, "PROFESSEUR");
  // Without the table the map is empty, and AjouterParticipant then orders teachers by number.
  if (t == nullptr || t->Curseur() == nullptr) return rangs;
  const std::vector<std::uint32_t> ordre = NumerosSelonIndex(t, 3);
  for (std::size_t i = 0; i < ordre.size(); ++i) rangs[ordre[i]] = i;
  return rangs;
}

// The entry, a course resource, is mandatory in the council's course (one of its relations).
bool ocObligatoireDans(TNetBase* base, const TypeParticipantOccupation& p, std::uint32_t conseil) {
  // Presidents and convoked people are not looked up among the relations, so they are never
  // mandatory here.
  if (!ocRessourceDeCours(p.Genre)) return false;
  const std::uint32_t cours = TConseilDeClasse::CoursDe(base, conseil);
  for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(base, cours)) {
    TypeRelationCoursRessource r;
    // A resource may have several relations with the course; a single mandatory one is enough.
    if (TRelationCoursRessource::Lire(base, relation, r) && r.GenreRessource == p.GenreRessource &&
        r.Ressource == p.Ressource && r.RessourceObligatoire != 0)
      return true;
  }
  return false;
}

}  // namespace

// This does not reverse the function below: a convoked GPC_Professeur becomes GPO_Autre, which
// would go back as GPC_Autre. Entries of convoked people therefore carry their convocation genre
// in GenreRessource, and OccupationDe reads it from there.
std::uint8_t GenreOccupationDeConvocation(std::uint8_t g) {
  return g == GPC_President ? GPO_President : g == GPC_Eleve ? GPO_Eleve : g == GPC_ParentDEleve ? GPO_Parent : GPO_Autre;
}

std::uint8_t GenreConvocationDeOccupation(std::uint8_t g) {
  switch (g) {
    case GPO_President: return GPC_President;
    case GPO_ProfPrincipal:
    case GPO_Professeur: return GPC_Professeur;
    case GPO_Eleve: return GPC_Eleve;
    case GPO_Parent: return GPC_ParentDEleve;
    default: return GPC_Autre;
  }
}

void TypeOccupationConseils::Initialiser(TNetBase* base, std::uint32_t session) {
  Base = base;
  TypeSessionConseil s;
  const bool existe = TSessionConseil::LireArticle(base, session, s);
  // An unknown session leaves number 0 and no places: the loops over places then do nothing and
  // AjouterConseil refuses every council.
  NumeroSession = existe ? session : 0;
  P = existe ? static_cast<std::uint32_t>(std::max(s.PlacesDansSession, 0)) : 0;
  Duree = DureeExtraits = 0;
  Ensemble.clear();
  Liste.clear();
  // The headings go in first, in genre order; AjouterParticipant finds its insertion point by
  // relying on that order.
  for (std::uint8_t g = 0; g < NombreGenresOccupation; ++g) Liste.push_back(TypeParticipantOccupation{.Genre = g});
  Valeurs.assign(P, 0);
  Sommaire.clear();
  Durs.clear();
  Souples.clear();
  Maximum = false;
  RecalculerRangs();
}

// Lignes holds rows counted from 1, with 0 for a missing heading. Headings of genres 0, 1 and 2
// with one entry under genre 0 give rows 1, 3 and 4. An insertion or a removal shifts the later
// headings, so this must run after each change of Liste.
void TypeOccupationConseils::RecalculerRangs() {
  Lignes.fill(0);
  Nombres.fill(0);
  for (std::size_t i = 0; i < Liste.size(); ++i) {
    const TypeParticipantOccupation& p = Liste[i];
    if (p.Genre >= NombreGenresOccupation) continue;
    if (p.EstEnTete())
      Lignes[p.Genre] = static_cast<std::uint32_t>(i + 1);
    else
      ++Nombres[p.Genre];
  }
}

std::optional<TypeOccupationConseils::TGroupeLigne> TypeOccupationConseils::GroupeDeLigne(std::uint32_t ligne) const {
  if (ligne < 1 || ligne > Liste.size()) return std::nullopt;
  const TypeParticipantOccupation& p = Liste[ligne - 1];
  return TGroupeLigne{p.Genre, p.EstEnTete()};
}

void TypeOccupationConseils::AjouterParticipant(std::uint8_t genre, std::uint8_t genreRessource,
                                                std::uint32_t ressource, std::uint32_t occurrences,
                                                std::uint32_t obligatoire, int signe) {
  // Number 0 is refused. Lignes and Nombres are not refreshed here; AjouterConseil and
  // RetirerConseil do it once after all the participants of a council.
  if (ressource == 0 || genre >= NombreGenresOccupation) return;
  const auto meme = [&](const TypeParticipantOccupation& p) {
    return !p.EstEnTete() && p.Genre == genre && p.GenreRessource == genreRessource && p.Ressource == ressource;
  };
  if (auto it = std::find_if(Liste.begin(), Liste.end(), meme); it != Liste.end()) {
    if (signe > 0) {
      it->NombreOccurrences += occurrences;
      it->NombreObligatoire += obligatoire;
    } else {
      // Both counts are unsigned, so what is taken off is capped at what is left: 2 occurrences
      // less 3 give 0, and the entry goes. Without the cap the count would wrap to a huge value
      // and the entry would stay.
      it->NombreOccurrences -= std::min(occurrences, it->NombreOccurrences);
      it->NombreObligatoire -= std::min(obligatoire, it->NombreObligatoire);
      if (it->NombreOccurrences == 0) Liste.erase(it);
    }
    return;
  }
  if (signe <= 0) return;
  // After the entries of its genre (teachers by their place in the name index).
  const std::map<std::uint32_t, std::size_t> rangs =
      genre == GPO_Professeur ? ocRangsProfesseurs(Base) : std::map<std::uint32_t, std::size_t>{};
  // Teachers missing from the index come after the ranked ones, by number: with 3 ranked teachers,
  // number 12 missing from the index gets 3 + 12 = 15.
  const auto rang = [&](std::uint32_t r) {
    const auto i = rangs.find(r);
    return i != rangs.end() ? i->second : rangs.size() + r;
  };
  // The walk passes the lower genres and its own heading, then stops at the next genre's heading,
  // or for a teacher at the first one ranked after him: rank 5 among ranks 2 and 7 goes in just
  // before 7.
  auto position = Liste.begin();
  while (position != Liste.end() &&
         (position->Genre < genre ||
          (position->Genre == genre &&
           (position->EstEnTete() || genre != GPO_Professeur || rang(position->Ressource) <= rang(ressource)))))
    ++position;
  TypeParticipantOccupation p;
  p.Ressource = ressource;
  p.Genre = genre;
  p.GenreRessource = genreRessource;
  p.NombreOccurrences = occurrences;
  p.NombreObligatoire = obligatoire;
  Liste.insert(position, std::move(p));
}

// The council's president, its course's resources (each as many times as it has relations with
// the course, mandatory as many times as those relations are) and the people convoked to it.
void TypeOccupationConseils::Participants(std::uint32_t conseil, int signe) {
  // Adding and taking out read the same records, so a removal cancels its addition exactly when
  // the president, relations and convocations are unchanged in between.
  TypeConseilDeClasse c;
  TypeCours cours;
  if (!TConseilDeClasse::Lire(Base, conseil, c) || !TCours::Lire(Base, c.Cours, cours)) return;
  if (cours.PresidentConseil != 0) AjouterParticipant(GPO_President, GPC_President, cours.PresidentConseil, 1, 0, signe);
  const std::vector<std::uint32_t> relations = TRelationCoursRessource::RelationsDuCours(Base, c.Cours);
  // The main teachers of all the course's classes are gathered before any entry is made, since a
  // teacher's relation may come before that of the class he is main teacher of.
  std::set<std::uint32_t> principaux;
  for (const std::uint32_t relation : relations) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(Base, relation, r) || r.GenreRessource != GenreClasse) continue;
    TypeClasse classe;
    if (!TAccesClasses::LireArticle(Base, r.Ressource, classe)) continue;
    if (classe.ProfPrincipal != 0) principaux.insert(classe.ProfPrincipal);
    if (classe.ProfPrincipal2 != 0) principaux.insert(classe.ProfPrincipal2);
  }
  // Relations are grouped by resource before they are added: a teacher with three relations, two
  // of them mandatory, makes one entry with 3 occurrences and 2 mandatory.
  std::map<std::pair<std::uint8_t, std::uint32_t>, std::pair<std::uint32_t, std::uint32_t>> ressources;
  for (const std::uint32_t relation : relations) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(Base, relation, r) || r.Ressource == 0) continue;
    auto& compte = ressources[{r.GenreRessource, r.Ressource}];
    ++compte.first;
    if (r.RessourceObligatoire != 0) ++compte.second;
  }
  for (const auto& [cle, compte] : ressources) {
    const auto [genreRessource, ressource] = cle;
    const std::uint8_t genre = genreRessource == GenreProfesseur
                                   ? (principaux.contains(ressource) ? GPO_ProfPrincipal : GPO_Professeur)
                               : genreRessource == GenreClasse ? GPO_Classe
                                                               : GPO_Ressource;
    AjouterParticipant(genre, genreRessource, ressource, compte.first, compte.second, signe);
  }
  // Convoked people count one occurrence and are never mandatory. Their GenreRessource is a
  // convocation genre, not a resource genre, so the two kinds of value must not be compared
  // without looking at Genre.
  for (const std::uint32_t n : TConvocationConseil::DeConseil(Base, conseil)) {
    TypeConvocationConseil v;
    if (TConvocationConseil::LireArticle(Base, n, v) && v.GenreConvoque < NombreGenresParticipantConseil)
      AjouterParticipant(GenreOccupationDeConvocation(v.GenreConvoque), v.GenreConvoque, v.RessourceConvoquee, 1, 0,
                         signe);
  }
}

void TypeOccupationConseils::AjouterConseil(std::uint32_t conseil, bool recalculer) {
  // Ensemble stays sorted, which this search and the one in RetirerConseil depend on. A council
  // already in the set is ignored, otherwise its duration and participants would count twice.
  if (std::binary_search(Ensemble.begin(), Ensemble.end(), conseil)) return;
  TypeConseilDeClasse c;
  TypeCours cours;
  if (!TConseilDeClasse::Lire(Base, conseil, c) || c.Session != NumeroSession || NumeroSession == 0 ||
      !TCours::Lire(Base, c.Cours, cours))
    return;
  Duree += cours.Duree;
  if (cours.EstExtrait != 0) DureeExtraits += cours.Duree;
  Ensemble.insert(std::upper_bound(Ensemble.begin(), Ensemble.end(), conseil), conseil);
  Participants(conseil, +1);
  RecalculerRangs();
  // With recalculer false the place arrays still describe the previous set; a caller adding
  // several councils can pass false and recalculate once at the end.
  if (recalculer) Recalculer();
}

void TypeOccupationConseils::AjouterConseilCourant(std::uint32_t conseil, bool garder, bool recalculer) {
  // Starting afresh moves the context to the council's own session; when the set is kept, a
  // council of another session is silently refused by AjouterConseil.
  if (!garder) Initialiser(Base, TConseilDeClasse::SessionDe(Base, conseil));
  AjouterConseil(conseil, recalculer);
}

void TypeOccupationConseils::RetirerConseil(std::uint32_t conseil, bool recalculer) {
  const auto it = std::lower_bound(Ensemble.begin(), Ensemble.end(), conseil);
  if (it == Ensemble.end() || *it != conseil) return;
  TypeCours cours;
  if (TCours::Lire(Base, TConseilDeClasse::CoursDe(Base, conseil), cours)) {
    // The course may have been lengthened since it was added: a total of 60 less a course now of
    // 90 gives 0 rather than wrapping.
    Duree -= std::min(Duree, cours.Duree);
    if (cours.EstExtrait != 0) DureeExtraits -= std::min(DureeExtraits, cours.Duree);
  }
  Participants(conseil, -1);
  Ensemble.erase(it);
  // An empty set resets both totals, so a difference left by courses shortened in the meantime
  // does not carry over to the next councils.
  if (Ensemble.empty()) Duree = DureeExtraits = 0;
  RecalculerRangs();
  if (recalculer) Recalculer();
}

bool TypeOccupationConseils::ObligatoireDans(const TypeParticipantOccupation& p, std::uint32_t conseil) const {
  return ocObligatoireDans(Base, p, conseil);
}

// The entry's councils, unavailable and busy places over the session's places.
void TypeOccupationConseils::OccupationDe(TypeParticipantOccupation& p) const {
  // The arrays take the size P for every genre; readers recognise a computed entry by that size
  // before they index it.
  p.ConseilsParPlace.assign(P, {});
  p.Indisponible.assign(P, false);
  p.Occupe.assign(P, false);
  p.Drapeaux.assign(P, 0);
  const auto marquer = [&](const TConseilPlace& c) {
    // The end is added in 64 bits so that it cannot wrap, and is cut at the session's last place.
    // A council at place 10 lasting 4 marks places 10 to 13.
    for (std::uint64_t x = c.Place; x < static_cast<std::uint64_t>(c.Place) + c.Duree && x < P; ++x)
      p.ConseilsParPlace[x].push_back(c.Conseil);
  };
  const std::vector<TConseilPlace> places = ocConseilsPlaces(Base, NumeroSession);
  if (p.Genre == GPO_Classe) {
    // A class takes its unavailable places from Valeurs, so Recalculer must have marked them
    // before this call. Resources of genre GPO_Ressource get no unavailability at all.
    for (std::uint32_t x = 0; x < P; ++x) p.Indisponible[x] = (Valeurs[x] & BitPlaceIndisponible) != 0;
  } else if (p.Genre != GPO_Ressource) {
    // People only: a convoked person's runs under the genre of his convocation.
    const bool convoque = p.Genre == GPO_Eleve || p.Genre == GPO_Parent || p.Genre == GPO_Autre;
    const std::vector<bool> indispo = TIndisponibiliteParticipantConseil::MarquerPlaces(
        Base, NumeroSession, convoque ? p.GenreRessource : GenreConvocationDeOccupation(p.Genre), p.Ressource);
    for (std::uint32_t x = 0; x < P && x < indispo.size(); ++x) p.Indisponible[x] = indispo[x];
  }
  // The council being studied is among these when it is placed, so the readers take it out
  // themselves. The link is looked for where each genre has it: the president on the course,
  // teachers and resources in its relations, convoked people in the convocations. Classes are
  // never marked.
  for (const TConseilPlace& c : places) {
    bool occupe = false;
    if (p.Genre == GPO_President) {
      TypeCours cours;
      occupe = TCours::Lire(Base, c.Cours, cours) && cours.PresidentConseil == p.Ressource;
    } else if (ocProfesseur(p.Genre) || p.Genre == GPO_Ressource) {
      occupe = ocAvecRessource(Base, c.Cours, p.GenreRessource, p.Ressource);
    } else if (p.Genre != GPO_Classe) {
      occupe = TConvocationConseil::ChercherParticipant(Base, p.GenreRessource, p.Ressource, c.Conseil) != 0;
    }
    if (occupe) marquer(c);
  }
  // Presidents and convoked people stop here: their Occupe stays false everywhere.
  if (!ocRessourceDeCours(p.Genre)) return;
  // The teaching courses of the resource and of its parts (a room alone) that hinder the session.
  std::set<std::pair<std::uint8_t, std::uint32_t>> ressources{{p.GenreRessource, p.Ressource}};
  // Without an application context or a relations service, only the resource's own courses are
  // examined.
  IRessourcesRelations* liees =
      Base->Contexte() != nullptr ? ServicesRelations(*Base->Contexte(), Base->GetNumero()).Ressources : nullptr;
  if (liees != nullptr && p.GenreRessource != GenreSalle)
    (void)liees->ParcourirRessourcesLiees(p.GenreRessource, p.Ressource, {false, false, true},
                                          [&](std::uint8_t g, std::uint32_t r) {
                                            ressources.emplace(g, r);
                                            return false;
                                          });
  // A set, so that a course linked both to the resource and to one of its parts is examined once.
  std::set<std::uint32_t> cours;
  for (const auto& [genre, ressource] : ressources)
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDeRessource(Base, genre, ressource))
      cours.insert(TRelationCoursRessource::GetNumeroCours(Base, relation));
  for (const std::uint32_t c : cours) {
    TypeCours article;
    if (!TCours::Lire(Base, c, article) || !TCoursGenantSession::PeutGener(article) ||
        !TCoursGenantSession::CoursEstGenant(Base, c, NumeroSession))
      continue;
    (void)TCoursGenantSession::PlacesCoursDansSession(Base, NumeroSession, c, true, [&](const TPlacesSession& s) {
      for (std::uint64_t x = s.Place; x < static_cast<std::uint64_t>(s.Place) + s.Duree && x < P; ++x)
        p.Occupe[x] = true;
      return false;
    });
  }
}

void TypeOccupationConseils::Recalculer() {
  Valeurs.assign(P, 0);
  // The unavailabilities are marked for every council of the set, whatever its size, and before
  // OccupationDe, which reads them for classes.
  for (const std::uint32_t conseil : Ensemble)
    TIndisponibiliteConseil::MarquerIndisponibilitesConseil(Base, conseil, false, Valeurs);
  Sommaire.clear();
  Durs.clear();
  Souples.clear();
  for (TypeParticipantOccupation& p : Liste) {
    p.ConseilsParPlace.clear();
    p.Indisponible.clear();
    p.Occupe.clear();
    p.Drapeaux.clear();
  }
  // With no council or several, the summaries and the participants' arrays stay empty; only
  // Valeurs is filled.
  if (Ensemble.size() != 1) return;
  // Only the flag bits are kept, so that the increments below start from a value without any
  // earlier count.
  for (std::uint32_t x = 0; x < P; ++x) Valeurs[x] &= CodageValeurPlace::MasqueDrapeaux;
  Sommaire.assign(P, 0);
  Durs.assign(P, 0);
  Souples.assign(P, 0);
  const std::uint32_t soi = Ensemble.front();
  for (TypeParticipantOccupation& p : Liste) {
    if (p.EstEnTete()) continue;
    OccupationDe(p);
    for (std::uint32_t x = 0; x < P; ++x) {
      // A participant adds one per place however many councils he has there, and the studied
      // council counts too: its own places include its own participants. Classes are left out of
      // both marks.
      if (p.Genre != GPO_Classe && !p.ConseilsParPlace[x].empty()) Valeurs[x] = CodageValeurPlace::AjouterUn(Valeurs[x]);
      if (p.Genre != GPO_Classe && p.Indisponible[x]) Valeurs[x] |= CodageValeurPlace::BitParticipantIndisponible;
    }
  }
  for (const TypeParticipantOccupation& p : Liste) {
    if (p.EstEnTete()) continue;
    for (std::uint32_t x = 0; x < P; ++x) {
      // The studied council is removed on a copy, otherwise its present place would appear as a
      // conflict with itself.
      std::vector<std::uint32_t> autres = p.ConseilsParPlace[x];
      std::erase(autres, soi);
      std::uint8_t& s = Sommaire[x];
      if (p.Occupe[x]) s |= OccCoursGenant;
      if (!autres.empty())
        s |= ocProfesseur(p.Genre) ? OccProfesseurAilleurs : p.Genre == GPO_Autre ? OccAutreParticipantAilleurs : OccAutreConseil;
      // For teachers, pupils, parents and the other convoked people, an unavailability also raises
      // the flag of being elsewhere; for a president or a class it raises OccIndisponible alone.
      if (p.Indisponible[x]) {
        s |= OccIndisponible;
        if (ocProfesseur(p.Genre) || p.Genre == GPO_Eleve || p.Genre == GPO_Parent || p.Genre == GPO_Autre)
          s |= OccProfesseurAilleurs;
      }
      if (!ocProfesseur(p.Genre)) continue;
      // Each teacher adds to at most one of the two counts. Mandatory here and either mandatory in
      // another council, unavailable or busy with a course: Durs. Any lesser conflict: Souples,
      // such as a mandatory teacher who is merely optional in the other council.
      const bool obligatoireAilleurs =
          std::any_of(autres.begin(), autres.end(), [&](std::uint32_t c) { return ObligatoireDans(p, c); });
      if (p.EstObligatoire() && (obligatoireAilleurs || p.Indisponible[x] || p.Occupe[x]))
        ++Durs[x];
      else if (!autres.empty() || p.Indisponible[x] || p.Occupe[x])
        ++Souples[x];
    }
  }
}

void TypeOccupationConseils::FlagsDe(TypeParticipantOccupation& p, TPlagePlaces plage) const {
  TypeSessionConseil s;
  // DureeParJour divides below, hence the test for 0; the size test skips entries that
  // OccupationDe has not filled.
  if (Ensemble.size() != 1 || p.Drapeaux.size() != P || !TSessionConseil::LireArticle(Base, NumeroSession, s) ||
      s.DureeParJour == 0)
    return;
  const std::uint32_t soi = Ensemble.front();
  const std::vector<TConseilPlace> places = ocConseilsPlaces(Base, NumeroSession);
  // The whole day holding the start of the range is cleared, so that flags of an earlier range in
  // that day do not linger. With 20 places per day, a start at 45 clears places 40 to 59.
  const std::uint64_t jour = static_cast<std::uint64_t>(plage.Debut / s.DureeParJour) * s.DureeParJour;
  for (std::uint64_t x = jour; x < jour + s.DureeParJour && x < P; ++x) p.Drapeaux[x] = 0;
  // Both ends of the range are included, here and in the other range queries.
  for (std::uint64_t x = plage.Debut; x <= plage.Fin && x < P; ++x) {
    std::uint8_t& d = p.Drapeaux[x];
    if (p.Indisponible[x]) d |= OccIndisponible;
    if (p.Occupe[x]) d |= OccCoursGenant;
    for (const std::uint32_t c : p.ConseilsParPlace[x]) {
      if (c == soi) continue;
      const auto lu = std::find_if(places.begin(), places.end(), [c](const TConseilPlace& q) { return q.Conseil == c; });
      // The lock comes from a fresh reading of the placed councils, while ConseilsParPlace dates
      // from the last calculation; a council no longer found there counts as unlocked. The
      // mandatory flag is added to either of the two.
      d |= lu != places.end() && lu->Verrouille ? OccAutreConseilVerrouille : OccAutreConseil;
      if (ObligatoireDans(p, c)) d |= OccObligatoireAilleurs;
    }
  }
}

void TypeOccupationConseils::CalculerFlagsPlage(TPlagePlaces plage) {
  TypeSessionConseil s;
  if (Ensemble.size() != 1 || !TSessionConseil::LireArticle(Base, NumeroSession, s)) return;
  for (TypeParticipantOccupation& p : Liste)
    if (!p.EstEnTete()) FlagsDe(p, plage);
  const std::uint32_t soi = Ensemble.front();
  const std::vector<TConseilPlace> places = ocConseilsPlaces(Base, NumeroSession);
  Maximum = false;
  // A maximum of 0 or less means no limit.
  if (s.NbMaxConseils > 0) {
    const std::int64_t n = std::count_if(places.begin(), places.end(), [&](const TConseilPlace& c) {
      // Councils overlapping the range count even if they do not overlap one another. For places
      // 10 to 13, one starting at 8 for 2 places ends before 10 and is left out, while one
      // starting at 13 counts.
      return c.Conseil != soi && c.Place <= plage.Fin && static_cast<std::uint64_t>(c.Place) + c.Duree > plage.Debut;
    });
    // The studied council is not counted, so the maximum is reached once the others alone fill it:
    // with 3 allowed and 3 others, it would be the fourth.
    Maximum = n >= s.NbMaxConseils;
  }
}

TypeParticipantOccupation TypeOccupationConseils::EvaluerRessource(std::uint8_t genreRessource, std::uint32_t ressource,
                                                                   TPlagePlaces plage) const {
  if (const TypeParticipantOccupation* p = ParticipantDeRessource(genreRessource, ressource);
      p != nullptr && p->Drapeaux.size() == P) {
    // The flags are worked out on a copy, which leaves those shown for the list as they were.
    TypeParticipantOccupation copie = *p;
    FlagsDe(copie, plage);
    return copie;
  }
  TypeParticipantOccupation p;
  p.Ressource = ressource;
  p.GenreRessource = genreRessource;
  p.Genre = genreRessource == GenreProfesseur ? GPO_Professeur : genreRessource == GenreClasse ? GPO_Classe : GPO_Ressource;
  // A resource outside the list is evaluated as if it were a mandatory participant.
  p.NombreOccurrences = p.NombreObligatoire = 1;
  // Here the arrays come back empty, so the caller must check the size of Drapeaux before reading
  // it.
  if (Ensemble.size() != 1 || ressource == 0) return p;
  OccupationDe(p);
  FlagsDe(p, plage);
  return p;
}

const TypeParticipantOccupation* TypeOccupationConseils::ParticipantDeRessource(std::uint8_t genreRessource,
                                                                               std::uint32_t ressource) const {
  // The genre test keeps out convoked people, whose GenreRessource belongs to another numbering
  // and could match by chance. The pointer returned points into Liste and is lost at the next
  // insertion or removal.
  for (const TypeParticipantOccupation& p : Liste)
    if (!p.EstEnTete() && ocRessourceDeCours(p.Genre) && p.GenreRessource == genreRessource && p.Ressource == ressource)
      return &p;
  return nullptr;
}

// Main teachers are teachers too: both count where teachers do.
const TypeParticipantOccupation* TypeOccupationConseils::ParticipantOccupe(TPlagePlaces plage) const {
  // The first match in list order is returned; only teaching courses count here, not other
  // councils or unavailabilities.
  for (const TypeParticipantOccupation& p : Liste) {
    if (p.EstEnTete() || !ocRessourceDeCours(p.Genre) || !p.EstObligatoire() || p.Occupe.size() != P) continue;
    for (std::uint64_t x = plage.Debut; x <= plage.Fin && x < P; ++x)
      if (p.Occupe[x]) return &p;
  }
  return nullptr;
}

const TypeParticipantOccupation* TypeOccupationConseils::ParticipantObligatoireAilleurs(TPlagePlaces plage) const {
  const std::uint32_t soi = Ensemble.size() == 1 ? Ensemble.front() : 0;
  for (const TypeParticipantOccupation& p : Liste) {
    // A teacher blocks the range only when he is mandatory on both sides, in the studied council
    // and in the other one.
    if (p.EstEnTete() || !ocProfesseur(p.Genre) || !p.EstObligatoire() || p.ConseilsParPlace.size() != P) continue;
    for (std::uint64_t x = plage.Debut; x <= plage.Fin && x < P; ++x)
      for (const std::uint32_t c : p.ConseilsParPlace[x])
        if (c != soi && ObligatoireDans(p, c)) return &p;
  }
  return nullptr;
}

std::uint32_t TypeOccupationConseils::LibererPlage(TPlagePlaces plage, TResultatParCode** resultat,
                                                  const std::function<void(std::uint32_t)>& avantDepositionner) {
  const std::uint32_t soi = Ensemble.size() == 1 ? Ensemble.front() : 0;
  std::set<std::uint32_t> liberes;
  for (const TypeParticipantOccupation& p : Liste) {
    if (p.EstEnTete() || p.ConseilsParPlace.size() != P) continue;
    // A president or a resource frees every other council found in the range, mandatory or not, a
    // teacher only those where both sides need him. Classes, pupils, parents and the other
    // convoked people free nothing.
    const bool tous = p.Genre == GPO_President || p.Genre == GPO_Ressource;
    if (!tous && !(ocProfesseur(p.Genre) && p.EstObligatoire())) continue;
    for (std::uint64_t x = plage.Debut; x <= plage.Fin && x < P; ++x)
      for (const std::uint32_t c : p.ConseilsParPlace[x])
        if (c != soi && (tous || ObligatoireDans(p, c))) liberes.insert(c);
  }
  // Returning 0 covers both nothing to free and a refusal; only the refusal is reported through
  // resultat.
  if (liberes.empty()) return 0;
  TResultatParCode* refus = nullptr;
  const bool fait = EssayerDansTransaction(Base, [&] {
    for (const std::uint32_t c : liberes) {
      // This is called before the order, so it may have run for councils whose unplacing is then
      // undone by a later refusal.
      if (avantDepositionner) avantDepositionner(c);
      const std::uint32_t cours = TConseilDeClasse::CoursDe(Base, c);
      TypeCours lu;
      // The duration is read and given back unchanged, since the order sets state, place and
      // duration together.
      if (!TCours::Lire(Base, cours, lu) ||
          !ModifierEtatConseilPlaceEtDureeConseilCours(Base, cours, EC_NonPlace, PlaceConseilNonPlace, lu.Duree, &refus))
        return false;
    }
    return true;
  });
  // A failure that left no result of its own, such as an unreadable course, still gets one built
  // here, so the caller is always told.
  if (!fait) {
    (void)TResultatParCode::Succes(refus != nullptr ? refus : Creer<TResultatParCode>(ModuleConseilDeClasse, 4u, soi),
                                   resultat);
    return 0;
  }
  Liberer(refus);
  // The arrays still list the councils just unplaced, so they are worked out again before the
  // count is returned.
  Recalculer();
  return static_cast<std::uint32_t>(liberes.size());
}

std::uint32_t DureeMaximaleConseil(TNetBase* base, std::uint32_t conseil, std::int32_t direction, bool actif,
                                   std::uint8_t masque) {
  if (!actif) return 1;
  TypeConseilDeClasse c;
  TypeCours cours;
  TypeSessionConseil s;
  if (!TConseilDeClasse::Lire(base, conseil, c) || !TCours::Lire(base, c.Cours, cours) ||
      !TSessionConseil::LireArticle(base, c.Session, s))
    return 1;
  const std::uint32_t v = s.DureeParJour;
  // An unplaced council is limited only by the length of a day.
  if (!ocPlace(cours.Etat) || cours.Place == PlaceConseilNonPlace || v == 0) return v;
  const std::uint64_t debutJour = static_cast<std::uint64_t>(cours.Place / v) * v, finJour = debutJour + v;
  // The places it could grow into, nearest first and never beyond its day. With 20 places per day
  // and a council at 45 lasting 4, going forward gives 49 to 59, going back 44 down to 40.
  std::vector<std::uint64_t> candidates;
  if (direction > 0)
    for (std::uint64_t x = static_cast<std::uint64_t>(cours.Place) + cours.Duree; x < finJour; ++x) candidates.push_back(x);
  else
    for (std::uint64_t x = cours.Place; x > debutJour; --x) candidates.push_back(x - 1);
  TypeOccupationConseils occupation(base);
  occupation.Initialiser(base, c.Session);
  occupation.AjouterConseil(conseil, true);
  std::size_t plusPetit = candidates.size();
  for (const TypeParticipantOccupation& p : occupation.Participants()) {
    if (p.EstEnTete() || p.Genre == GPO_Eleve || p.Genre == GPO_Parent || p.ConseilsParPlace.size() != occupation.Places())
      continue;
    std::size_t n = 0;
    // The count stops at the first refused place, because a council extends without a gap: free
    // places beyond it are of no use.
    for (const std::uint64_t x : candidates) {
      if (x >= occupation.Places()) break;
      std::vector<std::uint32_t> autres = p.ConseilsParPlace[x];
      std::erase(autres, conseil);
      // Bit 0 of masque decides whether unavailabilities refuse a place.
      const bool indisponible = p.Indisponible[x] && (masque & 1) != 0;
      bool refuse = false;
      // A course resource refuses only when it is mandatory, and another council counts only for a
      // teacher mandatory there. A president or another convoked person refuses for any other
      // council.
      if (ocRessourceDeCours(p.Genre)) {
        const bool ailleurs = ocProfesseur(p.Genre) && std::any_of(autres.begin(), autres.end(), [&](std::uint32_t a) {
          return ocObligatoireDans(base, p, a);
        });
        refuse = p.EstObligatoire() && (ailleurs || indisponible || p.Occupe[x]);
      } else {
        refuse = !autres.empty() || indisponible;
      }
      if (refuse) break;
      ++n;
    }
    plusPetit = std::min(plusPetit, n);
  }
  // The participant with the least room decides, and the result is the total duration: a council
  // of 4 with participants allowing 6 and 3 more places can reach 7.
  return cours.Duree + static_cast<std::uint32_t>(plusPetit);
}

bool PlaceRefuseeSiObligatoire(TNetBase* base, std::uint32_t conseil, std::uint32_t professeur, std::uint8_t contraintes,
                               bool commeParticipant) {
  TypeConseilDeClasse c;
  TypeCours cours;
  // An unplaced council has no place to refuse, so the answer is false, as it is for unreadable
  // records.
  if (!TConseilDeClasse::Lire(base, conseil, c) || !TCours::Lire(base, c.Cours, cours) ||
      !TSessionConseil::Existe(base, c.Session) || !ocPlace(cours.Etat) || cours.Place == PlaceConseilNonPlace)
    return false;
  // The flags of a place do not depend on the teacher's own mandatory flag in this council: the
  // test reads them as they are, nothing is written.
  TypeOccupationConseils occupation(base);
  occupation.Initialiser(base, c.Session);
  occupation.AjouterConseil(conseil, true);
  // Unless asked to treat him as a participant, a teacher outside the council refuses nothing.
  if (!commeParticipant && occupation.ParticipantDeRessource(GenreProfesseur, professeur) == nullptr) return false;
  // The range ends on its last place: place 10 with duration 4 gives 10 to 13. A duration of 0
  // gives the single place 10, where subtracting 1 would wrap.
  const TypeParticipantOccupation p = occupation.EvaluerRessource(
      GenreProfesseur, professeur, {cours.Place, cours.Place + (cours.Duree > 0 ? cours.Duree - 1 : 0)});
  return cours.Place < p.Drapeaux.size() && (p.Drapeaux[cours.Place] & contraintes) != 0;
}

namespace {
using TOccupationsEtats = TEtatsParBase<std::unique_ptr<TypeOccupationConseils>>;
// Its address is the key of these states; its value is never read.
const char ocCle = 0;
}  // namespace

// Created at the first request and then returned again, so all callers for a base number work on
// the same set of councils.
TypeOccupationConseils& OccupationConseilsDeBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  std::unique_ptr<TypeOccupationConseils>& o = TOccupationsEtats::Obtenir(contexte, &ocCle, numeroBase);
  TNetBase* base = contexte.BaseExistante(numeroBase);
  if (!o) o = std::make_unique<TypeOccupationConseils>(base);
  // A base opened again under its number: the context starts afresh on it.
  if (o->GetBase() != base) o->Initialiser(base, 0);
  return *o;
}

void RetirerOccupationConseilsDeBase(TContexteApplication& contexte, std::int32_t numeroBase) {
  TOccupationsEtats::Retirer(contexte, &ocCle, numeroBase);
}

}  // namespace brevanor
