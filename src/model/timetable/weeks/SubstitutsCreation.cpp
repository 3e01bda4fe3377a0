// Substitution courses made from a working copy whose resources were adjusted first (absent
// resources left out, a replacing resource, the pupils of another substitute), the resources
// that stand in the way of a place, and the replacements of a normal course.
#include <algorithm>
#include <set>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "model/timetable/weeks/ServicesSubstituts.h"
#include "model/timetable/weeks/Substituts.h"

namespace brevanor {

namespace {

// The unsigned identifier is read as signed, so a set top bit marks a temporary record: 0x80000001
// is temporary, 0x00000001 is not.
bool creationEstTemporaire(TNetBase* base, std::uint32_t relation) {
  return static_cast<std::int32_t>(TRelationCoursRessource::GetIdent(base, relation)) < 0;
}

// The pair is added only when not yet there, so the list keeps the order of first finding and
// never gets a duplicate from here. Kind and number are compared together: number 12 of one kind
// differs from number 12 of another.
void creationAjouter(TListeRessources& liste, std::uint8_t genre, std::uint32_t ressource) {
  const std::pair<std::uint8_t, std::uint32_t> r{genre, ressource};
  if (std::find(liste.begin(), liste.end(), r) == liste.end()) liste.push_back(r);
}

// The working course, freed in every case.
struct TTravailSubstitut {
  TEmploiDuTempsParSemaine& Edt;
  std::uint32_t Cours = 0;
  TTravailSubstitut(TEmploiDuTempsParSemaine& edt, std::uint32_t cours) : Edt(edt), Cours(cours) {}
  // Not copyable, because two holders of the same number would free the working course twice.
  TTravailSubstitut(const TTravailSubstitut&) = delete;
  TTravailSubstitut& operator=(const TTravailSubstitut&) = delete;
  ~TTravailSubstitut() {
    // Zero means that no working course could be made, so there is nothing to free.
    if (Cours != 0) Edt.LibererCoursTemporaire(Cours);
  }
};

// The rooms of the working course: kept (0), none (SansSalle) or the room given on the weeks.
void creationSalle(TEmploiDuTempsParSemaine& edt, std::uint32_t travail, std::uint32_t salle,
                   const TypeDomaineHebdomadaire& semaines) {
  // Zero leaves the rooms copied from the source as they are. In the other cases the temporary
  // room relations go first, so a given room replaces the old ones instead of joining them.
  if (salle == 0) return;
  TSubstituts::SupprimerRelationsTemporairesDeGenre(edt, travail, GenreSalle);
  if (salle != TSubstituts::SansSalle) (void)edt.AjouterRelationTemporaire(travail, GenreSalle, salle, semaines);
}

// A substitution source still placed on weeks of those given is taken off them, in favour of
// the new course.
void creationDeposerSource(TEmploiDuTempsParSemaine& edt, std::uint32_t source, std::uint32_t nouveau,
                           const TypeDomaineHebdomadaire& semaines) {
  // The source is read again here, after the new course was made, because making room for that
  // course may have changed or deleted it. A normal course is left alone, and nothing is taken off
  // when no new course came out.
  TypeCours s;
  if (nouveau == 0 || source == 0 || !TCours::Lire(edt.Base(), source, s) || !TSubstituts::EstSubstitut(s.StatutCours))
    return;
  // Only weeks where the source is still placed count: a source on weeks 3 to 6 with weeks 5 to 8
  // given loses 5 and 6.
  const TypeDomaineHebdomadaire prises = s.DomaineCours & semaines;
  if (prises.EstVide()) return;
  TypeDomaineHebdomadaire restant;
  (void)TSubstituts::DeposerSubstitut(edt, source, prises, restant, nouveau);
}

// The working course without its absent resources becomes the substitution course.
std::uint32_t creationFinir(TEmploiDuTempsParSemaine& edt, std::uint32_t travail, std::uint32_t source,
                            const TypeDomaineHebdomadaire& emprunt, const TypeDomaineHebdomadaire& deposer, bool forcer,
                            std::uint32_t duree, std::uint32_t place, const TypeDomaineHebdomadaire& potentiel) {
  // Absences are looked up at the place and length the new course will have, on its potential
  // weeks. This must come before CreerSubstitut, which copies the relations of the working course
  // as they then stand.
  const TListeRessources absents =
      TSubstituts::RessourcesAbsentesA(edt, travail, FaireOccupation(place, duree, PS_SemaineAB, potentiel));
  TSubstituts::RetirerRessourcesTemporaires(edt, travail, absents);
  // The source is handed over as it is and taken off its weeks only afterwards, once the number of
  // the new course is known.
  const std::uint32_t nouveau = TSubstituts::CreerSubstitut(edt, travail, source, emprunt, forcer, place);
  creationDeposerSource(edt, source, nouveau, deposer);
  return nouveau;
}

}  // namespace

// Deletes the relations of the working course that point to one of the given resources. Permanent
// relations are passed over even when their resource matches, so the lasting data of the base is
// not touched by this shortcut around the orders.
void TSubstituts::RetirerRessourcesTemporaires(TEmploiDuTempsParSemaine& edt, std::uint32_t travail,
                                               std::span<const std::pair<std::uint8_t, std::uint32_t>> ressources) {
  TNetBase* base = edt.Base();
  TNetGenre* relations = TRelationCoursRessource::Table(base);
  if (ressources.empty() || relations == nullptr || relations->Curseur() == nullptr) return;
  // The deletions below go through the cursor of the relations table, which other code may be
  // using; its position is held for the length of this method.
  TPositionGardee position(relations);
  for (std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, travail)) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    if (!creationEstTemporaire(base, r) || !TRelationCoursRessource::GetRessource(base, r, genre, ressource)) continue;
    if (std::find(ressources.begin(), ressources.end(), std::pair{genre, ressource}) != ressources.end())
      (void)TypeQo::Supprimer(relations->Curseur(), r);  // a temporary record: never journaled
  }
}

// Lists the resources of the course and keeps those the absence service reports absent on the
// occupation. Without that service the list is empty, so callers remove nothing.
TListeRessources TSubstituts::RessourcesAbsentesA(TEmploiDuTempsParSemaine& edt, std::uint32_t cours,
                                                  const TypeOccupation& occupation) {
  TListeRessources absents;
  IAbsencesParSemaine* absences = edt.Services().Absences;
  if (absences == nullptr) return absents;
  std::vector<TGenreRessourceEtNumero> liste;
  TRelationCoursRessource::ListerRessourcesDuCours(edt.Base(), cours, liste, {}, true, false);
  for (const auto& [genre, ressource] : liste)
    if (absences->RessourceAbsenteSur(genre, ressource, occupation)) creationAjouter(absents, genre, ressource);
  return absents;
}

// Makes a working copy of the source, drops its absent resources and turns it into a placed
// substitute. The same weeks serve as those borrowed from the source and those taken off it
// afterwards. Returns 0 when no course results.
std::uint32_t TSubstituts::CreerSubstitutSansAbsents(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                                     const TypeDomaineHebdomadaire& domaine, bool forcer,
                                                     std::uint32_t duree, std::uint32_t place,
                                                     const TypeDomaineHebdomadaire& potentiel) {
  std::uint32_t nouveau = 0;
  (void)edt.ExecuterOperation([&] {
    // The holder lives inside the operation, so the working course is freed before the operation
    // ends, whichever return is taken.
    TTravailSubstitut travail(edt, edt.CreerCoursTemporaire(source, domaine, duree, potentiel));
    if (travail.Cours == 0) return true;
    nouveau = creationFinir(edt, travail.Cours, source, domaine, domaine, forcer, duree, place, potentiel);
    return true;
  });
  // The number is checked against the base after the operation has ended, since one obtained
  // inside it need not still name a course.
  return TCours::Existe(edt.Base(), nouveau) ? nouveau : 0;
}

// Makes a substitute in which one resource of a kind gives way to another. With ancienne at 0 the
// new resource is only added; with nouvelle at 0 the old one is only removed. The steps run in
// order: rooms, old resource, new resource, then absences, so the absence check sees the working
// course as already changed.
std::uint32_t TSubstituts::CreerSubstitutAvecRemplacant(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                                        std::uint8_t genre, bool forcer, std::uint32_t duree,
                                                        std::uint32_t place, const TypeDomaineHebdomadaire& potentiel,
                                                        const TypeDomaineHebdomadaire& domaine, std::uint32_t salle,
                                                        std::uint32_t nouvelle, std::uint32_t ancienne) {
  TNetBase* base = edt.Base();
  IReferencesEmploiDuTemps* refs = ServicesEmploiDuTemps(edt.Contexte(), edt.GetNumeroBase()).References;
  std::uint32_t nouveau = 0;
  (void)edt.ExecuterOperation([&] {
    TTravailSubstitut travail(edt, edt.CreerCoursTemporaire(source, domaine, duree, potentiel));
    if (travail.Cours == 0) return true;
    creationSalle(edt, travail.Cours, salle, potentiel);
    // The old resource goes; the new one takes its relation (a copy), or a fresh one.
    TypeRelationCoursRessource modele = TRelationCoursRessource::Initialiser(base);
    // Stays false until one relation of the old resource has been read. That first one serves as
    // the model, and further relations of the same resource are only deleted.
    bool copie = false;
    if (ancienne != 0) {
      TNetGenre* relations = TRelationCoursRessource::Table(base);
      TPositionGardee position(relations);
      for (std::uint32_t r : TRelationCoursRessource::RelationsDuCoursPourRessource(base, travail.Cours, genre, ancienne)) {
        // Read before the deletion on the next line, after which the record can no longer be
        // copied.
        if (!copie && TRelationCoursRessource::Lire(base, r, modele)) copie = true;
        if (creationEstTemporaire(base, r)) (void)TypeQo::Supprimer(relations->Curseur(), r);
      }
    }
    if (nouvelle != 0) {
      // These fields are set afresh whether the model is a copy or a blank; what the copy holds
      // besides them passes from the old resource to the new one. The identifier goes back to 0 so
      // that the old relation's is not carried over.
      modele.Ident = 0;
      modele.Cours = travail.Cours;
      modele.GenreRessource = genre;
      modele.Ressource = nouvelle;
      // The new resource is attached on the potential weeks of the course, whatever weeks the old
      // relation covered.
      modele.DomaineRelation = potentiel;
      modele.Alternance = refs != nullptr ? refs->AlternanceVide() : 0;
      // Without the new relation no substitute is made: nouveau is still 0, the working course is
      // freed and the caller gets 0.
      if (edt.CreerRelationTemporaire(modele) == 0) return true;
    }
    nouveau = creationFinir(edt, travail.Cours, source, domaine, domaine, forcer, duree, place, potentiel);
    return true;
  });
  return TCours::Existe(base, nouveau) ? nouveau : 0;
}

// Builds the course on modele, which gives length, place and the resources copied, and adds the
// pupils that source has on the weeks of prises. The new course and its added relations use the
// weeks of domaine instead. Absent resources are not removed here, unlike in the two creations
// above.
std::uint32_t TSubstituts::CreerSubstitutAvecRessources(TEmploiDuTempsParSemaine& edt, std::uint32_t source,
                                                        std::uint32_t modele, bool forcer, std::uint32_t salle,
                                                        const TypeDomaineHebdomadaire& domaine,
                                                        const TypeDomaineHebdomadaire& prises) {
  TNetBase* base = edt.Base();
  TypeCours m;
  if (base == nullptr || !TCours::Lire(base, modele, m)) return 0;
  std::uint32_t nouveau = 0;
  (void)edt.ExecuterOperation([&] {
    TTravailSubstitut travail(edt, edt.CreerCoursTemporaire(modele, domaine, m.Duree, domaine));
    if (travail.Cours == 0) return true;
    creationSalle(edt, travail.Cours, salle, domaine);
    // Pupils may be attached as groups, classes or parts of classes, so each of the three kinds is
    // read in turn.
    for (const std::uint8_t genre : {GenreGroupe, GenreClasse, GenrePartieDeClasse}) {
      std::vector<std::uint32_t> ressources =
          TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, source, genre, prises);
      // Sorting puts equal numbers side by side, as std::unique needs. A resource found twice is
      // then attached once: 7, 4, 7 becomes 4, 7.
      std::sort(ressources.begin(), ressources.end());
      ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
      for (std::uint32_t r : ressources) (void)edt.AjouterRelationTemporaire(travail.Cours, genre, r, domaine);
    }
    // Here prises are the weeks borrowed from the source, while the next step takes the source off
    // the weeks of domaine; the two sets may differ.
    nouveau = CreerSubstitut(edt, travail.Cours, source, prises, forcer, m.Place);
    creationDeposerSource(edt, source, nouveau, domaine);
    return true;
  });
  return TCours::Existe(base, nouveau) ? nouveau : 0;
}

// Gathers in ensembles what stands in the way of the source at the given place: resources of the
// courses it would collide with, its own absent resources, and those linked to the absent ones.
// Entries already in the list are kept and not doubled. Nothing is added when the base or the
// absence service is missing.
void TSubstituts::RessourcesGeneesPar(TEmploiDuTempsParSemaine& edt, const TypeDomaineHebdomadaire& prises,
                                      const TypeDomaineHebdomadaire& domaine, TListeRessources& ensembles,
                                      std::uint32_t source, std::uint32_t duree, std::uint32_t place) {
  TNetBase* base = edt.Base();
  IAbsencesParSemaine* absences = edt.Services().Absences;
  if (base == nullptr || absences == nullptr) return;
  // The analysis works on a course number, so a working copy stands for the source at the new
  // place. It is freed when the method returns.
  TTravailSubstitut travail(edt, edt.CreerCoursTemporaire(source, prises, duree, domaine));
  if (travail.Cours == 0) return;
  const TypeOccupation occupation = FaireOccupation(place, duree, PS_SemaineAB, domaine);
  // With no analyser the collisions are skipped, but the absences below are still collected.
  if (const std::unique_ptr<IAnalyseurSuperposition> analyseur = absences->CreerAnalyseur(29)) {
    (void)analyseur->Analyser(travail.Cours, occupation, 0);
    for (std::uint32_t genant : analyseur->CoursEnCollision()) {
      // The copy carries resources of the source, so either of the two would only show the course
      // in its own way.
      if (genant == source || genant == travail.Cours) continue;
      std::vector<TGenreRessourceEtNumero> liste;
      // The resources listed for the colliding course on these weeks are taken as they come,
      // without sorting out which of them caused the collision.
      TRelationCoursRessource::ListerRessourcesDuCours(base, genant, liste, domaine, false, false);
      for (const auto& [genre, ressource] : liste) creationAjouter(ensembles, genre, ressource);
    }
  }
  IRessourcesRelations* ressources = ServicesRelations(edt.Contexte(), edt.GetNumeroBase()).Ressources;
  for (const auto& [genre, ressource] : RessourcesAbsentesA(edt, travail.Cours, occupation)) {
    creationAjouter(ensembles, genre, ressource);
    if (ressources != nullptr)
      (void)ressources->ParcourirRessourcesLiees(genre, ressource, TOptionsRessourcesLiees{.PartiesComposantesLiens = true},
                                                 [&](std::uint8_t g, std::uint32_t n) {
                                                   creationAjouter(ensembles, g, n);
                                                   return false;
                                                 });
  }
}

// Pairs each replacing teacher with the substitute where he stands in, for the substitutes linked
// to the normal course on the given weeks. Mode 1 also lists the normal teachers of a substitute
// that SubstitutDeborde reports; mode 2 keeps only plain one-for-one replacements and supervised
// periods without a teacher. Other modes list just the teachers new to the course.
TRemplacements TSubstituts::ListerRemplacements(TEmploiDuTempsParSemaine& edt, std::uint32_t normal,
                                                const TypeDomaineHebdomadaire& domaine, std::uint8_t mode) {
  TRemplacements sortie;
  TNetBase* base = edt.Base();
  ILiensSubstitut* liens = ServicesSubstituts(edt.Contexte(), edt.GetNumeroBase()).Liens;
  if (base == nullptr || liens == nullptr || !TCours::Existe(base, normal)) return sortie;
  // Sorted and without duplicates: the binary search in deN needs the order, and the size
  // comparison in mode 2 needs each teacher counted once.
  const auto unique = [](std::vector<std::uint32_t> v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
  };
  // Pupils are compared as pairs of kind and number, from classes and parts of classes only;
  // groups are not looked at.
  const auto eleves = [&](std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    std::set<std::pair<std::uint8_t, std::uint32_t>> e;
    for (const std::uint8_t genre : {GenreClasse, GenrePartieDeClasse})
      for (std::uint32_t r : TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre, semaines))
        e.emplace(genre, r);
    return e;
  };
  const std::vector<std::uint32_t> profsN =
      unique(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, normal, GenreProfesseur, domaine));
  const auto elevesN = eleves(normal, domaine);
  const auto deN = [&](std::uint32_t p) { return std::binary_search(profsN.begin(), profsN.end(), p); };
  liens->PourChaqueSubstitut(normal, domaine, [&](std::uint32_t s, const TypeDomaineHebdomadaire&) {
    TypeCours c;
    if (!TCours::Lire(base, s, c)) return true;
    // Teachers of the substitute are read on its own weeks, not on the weeks asked for.
    const std::vector<std::uint32_t> profsS =
        unique(TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, s, GenreProfesseur, c.DomaineCours));
    const bool permanence = c.StatutCours == SC_Permanence;
    // Mode 2 drops imposed and always-placed courses. Otherwise as many teachers as before are
    // needed, exactly one of them new. With normal teachers 3 and 8, a substitute with 3 and 11
    // passes; 11 and 12 fails with two new ones, and 3 alone fails on the count.
    if (mode == 2) {
      if (c.Etat == EC_Impose || c.Etat == EC_ToujoursPose) return true;
      if (permanence) {
        if (!profsS.empty()) return true;
      } else if (profsS.size() != profsN.size() ||
                 std::count_if(profsS.begin(), profsS.end(), [&](std::uint32_t p) { return !deN(p); }) != 1) {
        return true;
      }
    }
    // A substitute sharing no pupil with the normal course is left out. When the normal course has
    // no class or part of class, there is nothing to compare and the test is skipped.
    if (!elevesN.empty()) {
      const auto elevesS = eleves(s, c.DomaineCours);
      if (std::none_of(elevesS.begin(), elevesS.end(), [&](const auto& e) { return elevesN.count(e) != 0; }))
        return true;
    }
    if (mode == 2 && permanence) {
      // Teacher 0 marks a substitute without a teacher; it enters neither the teacher list nor the
      // subject list.
      sortie.Paires.emplace_back(0u, s);
      return true;
    }
    const bool deborde = mode == 1 && SubstitutDeborde(edt, s);
    for (std::uint32_t p : profsS) {
      // A teacher of the normal course replaces nobody, so he is passed over unless the substitute
      // overflows in mode 1. With teacher 3 in both courses, mode 0 gives no pair and mode 1 with
      // overflow gives 3.
      if (deN(p) && !deborde) continue;
      sortie.Paires.emplace_back(p, s);
      sortie.Professeurs.push_back(p);
      sortie.Matieres.push_back(MatiereDuRemplacant(edt, p, s));
    }
    return true;
  });
  // Teachers and subjects are each sorted and reduced on their own, so their indexes do not match
  // those of Paires.
  sortie.Professeurs = unique(std::move(sortie.Professeurs));
  sortie.Matieres = unique(std::move(sortie.Matieres));
  return sortie;
}

}  // namespace brevanor
