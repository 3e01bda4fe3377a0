// Temporary working courses and relations: records of negative idents (-1, -2, ...) written
// straight into the record tables, so that nothing journals, publishes or marks the base as
// changed; the operation that made them removes them.
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"

namespace brevanor {

namespace {

// Idents are unsigned, so negative means the top bit is set: 0xFFFFFFFF is -1, while 0x7FFFFFFF is
// the largest positive one.
bool temporaireEstNegatif(std::uint32_t ident) { return ident > 0x7FFFFFFFu; }

// The first negative ident that no record of the table carries.
std::uint32_t temporairePremierIdentLibre(TNetGenre* table) {
  // Counts down from -1: with -1 and -2 taken, the answer is 0xFFFFFFFD, that is -3. An ident
  // freed earlier is used again.
  std::uint32_t ident = 0xFFFFFFFFu;
  std::uint32_t numero = 0;
  while (table->NumeroDIdent(ident, numero)) --ident;
  return ident;
}

std::uint32_t temporaireAjouter(TNetGenre* table, void* article) {
  if (table == nullptr || table->Curseur() == nullptr) return 0;
  // The ident is fixed in the buffer before the insertion, which takes the record as it stands.
  TNetQo::FixerIdent(article, temporairePremierIdentLibre(table));
  return TypeQo::AjouterDepuisTampon(table->Curseur(), article);
}

}  // namespace

// Makes an unplaced course from a source or from the empty record and answers its number, 0 on
// failure. With a source and relation weeks it also copies the source's relations, moved to the
// possible weeks.
std::uint32_t TEmploiDuTempsParSemaine::CreerCoursTemporaire(std::uint32_t source,
                                                             const TypeDomaineHebdomadaire& semainesRelations,
                                                             std::uint32_t duree,
                                                             const TypeDomaineHebdomadaire& semainesPossibles) {
  if (BaseObjet == nullptr) return 0;
  TPositionGardee position(TCours::Table(BaseObjet));
  const TypeCours vide = TCours::Vide(BaseObjet);
  TypeCours c = vide;
  if (source != 0) {
    // A father course cannot serve as a model.
    if (!TCours::Lire(BaseObjet, source, c) || c.Parente == PC_CoursPere) return 0;
    // A normal source yields a replacement, while a source that already has another status passes
    // it on.
    if (c.StatutCours == SC_EnseignementNormal) c.StatutCours = SC_Remplacement;
  } else {
    c.StatutCours = SC_Remplacement;
  }
  c.Position = 0;
  c.Duree = duree;
  // The course starts off the grid; without a grid the highest value stands for no place.
  c.Place = ServicesBase.Grille != nullptr ? ServicesBase.Grille->PlaceNonPlacee() : 0xFFFFFFFFu;
  // The course occupies no week yet: the weeks it may take are in DomainePotentiel, which is what
  // EssayerPlacer reads.
  c.DomaineCours = {};
  c.Periode = PS_SemaineAB;
  c.ChoixSemaine = 3;
  c.DomainePotentiel = semainesPossibles;
  c.Etat = EC_NonPlace;
  c.Alternance = vide.Alternance;
  // The copy of a son must not stay attached to the source's father.
  c.Parente = PC_CoursSimple;
  c.CoursPere = 0;
  const std::uint32_t cours = temporaireAjouter(TCours::Table(BaseObjet), &c);
  if (cours == 0 || source == 0 || semainesRelations.EstVide()) return cours;
  TPositionGardee positionRelations(TRelationCoursRessource::Table(BaseObjet));
  for (const std::uint32_t relation :
       TRelationCoursRessource::RelationsDuCoursSurDomaine(BaseObjet, source, semainesRelations)) {
    TypeRelationCoursRessource r;
    if (!TRelationCoursRessource::Lire(BaseObjet, relation, r)) continue;
    r.Position = 0;
    r.Cours = cours;
    // Relations are chosen by the source weeks but hold on the possible ones: a resource present
    // in week 3 is copied onto week 8 when the course is tried there.
    r.DomaineRelation = semainesPossibles;
    (void)temporaireAjouter(TRelationCoursRessource::Table(BaseObjet), &r);
  }
  return cours;
}

std::uint32_t TEmploiDuTempsParSemaine::AjouterRelationTemporaire(std::uint32_t cours, std::uint8_t genre,
                                                                  std::uint32_t ressource,
                                                                  const TypeDomaineHebdomadaire& semaines) {
  // The guard keeps these unjournaled writes away from real courses; it answers 0 for them.
  if (!temporaireEstNegatif(TCours::GetIdent(BaseObjet, cours))) return 0;
  TPositionGardee position(TRelationCoursRessource::Table(BaseObjet));
  TypeRelationCoursRessource r = TRelationCoursRessource::Initialiser(BaseObjet);
  r.Cours = cours;
  r.GenreRessource = genre;
  r.Ressource = ressource;
  r.DomaineRelation = semaines;
  return temporaireAjouter(TRelationCoursRessource::Table(BaseObjet), &r);
}

// Same guard as above, for a caller that has a complete relation to copy.
std::uint32_t TEmploiDuTempsParSemaine::CreerRelationTemporaire(const TypeRelationCoursRessource& relation) {
  if (BaseObjet == nullptr || !temporaireEstNegatif(TCours::GetIdent(BaseObjet, relation.Cours))) return 0;
  TPositionGardee position(TRelationCoursRessource::Table(BaseObjet));
  TypeRelationCoursRessource r = relation;
  r.Position = 0;
  return temporaireAjouter(TRelationCoursRessource::Table(BaseObjet), &r);
}

// Takes a record number, not an ident, and leaves a course with a positive ident untouched.
// Relations go first, while the course they name still exists.
void TEmploiDuTempsParSemaine::LibererCoursTemporaire(std::uint32_t cours) {
  if (BaseObjet == nullptr || !temporaireEstNegatif(TCours::GetIdent(BaseObjet, cours))) return;
  TNetGenre* relations = TRelationCoursRessource::Table(BaseObjet);
  if (relations != nullptr && relations->Curseur() != nullptr) {
    TPositionGardee position(relations);
    for (const std::uint32_t relation : TRelationCoursRessource::RelationsDuCours(BaseObjet, cours))
      if (temporaireEstNegatif(TRelationCoursRessource::GetIdent(BaseObjet, relation)))
        (void)TypeQo::Supprimer(relations->Curseur(), relation);
  }
  TPositionGardee position(TCours::Table(BaseObjet));
  (void)TypeQo::Supprimer(TCours::Table(BaseObjet)->Curseur(), cours);
}

void TEmploiDuTempsParSemaine::PlacerCoursTemporaireAvecRessource(std::uint8_t genre, std::uint32_t ressource,
                                                                  bool force, std::uint32_t source,
                                                                  std::uint32_t duree, std::uint32_t place,
                                                                  const TypeDomaineHebdomadaire& semaines) {
  if (semaines.EstVide()) return;
  (void)ExecuterOperation([&] {
    // No source, hence no copied relations: the single resource added below is all the course
    // carries.
    const std::uint32_t cours = CreerCoursTemporaire(0, {}, duree, semaines);
    if (cours == 0) return true;
    struct TLiberation {
      TEmploiDuTempsParSemaine* Objet;
      std::uint32_t Cours;
      // The working course goes away on success and also when the placement refuses by exception.
      ~TLiberation() { Objet->LibererCoursTemporaire(Cours); }
    } liberation{this, cours};
    (void)AjouterRelationTemporaire(cours, genre, ressource, semaines);
    // The absence check is skipped, and the source course lends the same weeks that are being
    // placed.
    PlacerEnFaisantPlace(cours, semaines, place, true, semaines, source, force, duree);
    return true;
  });
}

}  // namespace brevanor
