// The absences: the kind's declaration (its indexes, checks and dump), the accessors of one
// absence and the queries over the base's absences.
#include "model/absences/Absences.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <set>

#include "core/services/Qo.h"
#include "model/absences/AbsencesAnciennes.h"
#include "model/absences/AbsencesParSemaine.h"
#include "model/absences/ComptesAbsences.h"
#include "model/absences/FusionAbsences.h"
#include "model/absences/ModificationsEntreDates.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OrdresAbsences.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "model/courses/ServicesProfesseursBase.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TA = TypeAbsence;


// Declares the absence table to the generic table layer and answers questions about absences from
// it. The descriptor gathers the indexes, checks and hooks; the queries open a cursor on one of
// those indexes, or collect record numbers from it, then read each record through LireAbsence.
// Walks that call a routine collect the numbers beforehand and hold the table's position while
// they move it. The questions on linked resources, overlaps and accompanying teachers are built on
// these queries. The order of the key fields matters, because several queries stop at the first
// record whose leading fields differ.
constexpr std::array<std::uint8_t, 4> abCle3{ChampAbsenceGenre, ChampAbsenceRessource, ChampAbsenceMotif,
                                             ChampAbsenceDebut};
// One entry for each field of abCle3, in the same order, so the two arrays must change together;
// just the first place takes SensSigne.
constexpr std::array<std::uint8_t, 4> abSens3{SensCroissant, SensCroissant, SensCroissant, SensSigne};
// Swaps reason and first place against index 3. With reason 2 at place 10 and reason 1 at place
// 30, index 3 gives the absence at 30 first and index 4 the one at 10.
constexpr std::array<std::uint8_t, 4> abCle4{ChampAbsenceGenre, ChampAbsenceRessource, ChampAbsenceDebut,
                                             ChampAbsenceMotif};
// Ends on the last place so that a cursor can open directly on the first absence of a resource
// ending at or after a given place, as AbsencesFinissantApres does.
constexpr std::array<std::uint8_t, 3> abCle5{ChampAbsenceGenre, ChampAbsenceRessource, ChampAbsenceFin};
// Leaves the resource out: it orders the absences of a whole genre by first place, and
// AbsencesAccompagnantes walks it.
constexpr std::array<std::uint8_t, 2> abCle6{ChampAbsenceGenre, ChampAbsenceDebut};
constexpr std::array<std::uint8_t, 2> abCle7{ChampAbsenceGenre, ChampAbsenceFin};
// The numbers 3 to 7 are those the queries below pass when they open a cursor, so renumbering an
// entry changes what they read. Index 3 is the unique one and carries the rule of one absence per
// resource, reason and first place.
constexpr std::array abIndex{TIndexGenre{3, abCle3, true, abSens3}, TIndexGenre{4, abCle4, false},
                             TIndexGenre{5, abCle5, false}, TIndexGenre{6, abCle6, false},
                             TIndexGenre{7, abCle7, false}};

constexpr std::array abDump{
    TElementDump{"PlaceDebut = %d;", ChampAbsenceDebut},
    TElementDump{"PlaceFin = %d;", ChampAbsenceFin},
    TElementDump{"Motif = %d;", ChampAbsenceMotif},
    TElementDump{"Ressource = %d;", ChampAbsenceRessource},
};

bool abMotifCorrect(TNetGenre* table, const void* article) {
  return MotifAbsenceExiste(table->GetBase(), static_cast<const TA*>(article)->Motif);
}
// The genre chooses the table in which the resource number is looked up, so the same number can be
// valid for a teacher and invalid for a room. A genre without a table fails before the lookup,
// which needs the name. The genre's empty resource is refused even though its record exists.
bool abRessourceCorrecte(TNetGenre* table, const void* article) {
  const auto* a = static_cast<const TA*>(article);
  TNetBase* base = table->GetBase();
  const char* nom = TableDeGenreAbsence(a->GenreRessource);
  return nom != nullptr && ExisteDansGenre(base, nom, a->Ressource) &&
         a->Ressource != NumeroRessourceVide(base, a->GenreRessource);
}
// Both places belong to the absence, so equal ones are valid: 12 to 12 is an absence of one place,
// while 13 to 12 is refused.
bool abPlacesCorrectes(TNetGenre*, const void* article) {
  const auto* a = static_cast<const TA*>(article);
  return a->PlaceDebut <= a->PlaceFin;
}
// The third check hangs on the first place but compares both places. Each entry names the deletion
// order as the way to deal with a record that fails.
constexpr std::array abVerif{
    TVerificateurGenre{.Champ = ChampAbsenceMotif, .Correct = &abMotifCorrect,
                       .Entete = "NumeroMotif incorrect pour le Absence ",
                       .ClasseSuppression = "TOrdreSupprimerAbsence", .ArretSiIncurable = true},
    TVerificateurGenre{.Champ = ChampAbsenceRessource, .Correct = &abRessourceCorrecte,
                       .Entete = "NumeroRessource incorrect pour l'absence ",
                       .ClasseSuppression = "TOrdreSupprimerAbsence", .ArretSiIncurable = true},
    TVerificateurGenre{.Champ = ChampAbsenceDebut, .Correct = &abPlacesCorrectes,
                       .Entete = "Place début > place fin pour l' absence !! ",
                       .ClasseSuppression = "TOrdreSupprimerAbsence", .ArretSiIncurable = true},
};

// The base's answers the absences give other subsystems.
void abApresDeclaration(TNetGenre* table) {
  InstallerAmenagementsJoursFeries(table);
  InstallerNonAssureService(table);
  // This also frees any older absences still held for the base, so records from an earlier
  // declaration cannot be converted into the new table.
  InstallerConversionAbsences(table);
  InstallerAbsencesParSemaine(table);
  InstallerCompteDemiJourneesAbsence(table->GetBase(), &DemiJourneesAbsenceProfesseur);
}

// A teacher's absence created, changed or deleted, by whatever order: the teacher is marked for
// refresh, its half-days of absence counted again when next read.
void abApresChangement(TNetGenre* table, std::int32_t, std::uint32_t numero) {
  TNetBase* base = table->GetBase();
  TA a;
  // The tests run from cheapest to dearest, and the record is read before its genre is looked at.
  // The record must still be in the table at this point: once it is gone the read fails and no one
  // is marked, which is why abAvantModification makes the same call beforehand.
  if (base == nullptr || base->Contexte() == nullptr || numero == 0 ||
      !TypeQo::LireArticle(table->Curseur(), numero, &a) || a.GenreRessource != GA_AbsProfesseur)
    return;
  // The refresh service is optional for a base; without it the change goes through and no teacher
  // is marked.
  if (IRessourcesARafraichir* r = ServicesRelations(*base->Contexte(), base->GetNumero()).RessourcesARafraichir)
    r->AjouterRessource(GA_AbsProfesseur, a.Ressource);
}
// Before a change or a deletion, the teacher the absence had.
void abAvantModification(TNetGenre* table, std::int32_t genre, std::uint32_t numero, const void*) {
  // Needed when a change moves the absence to another teacher: going from teacher 4 to teacher 7,
  // this call marks 4 while the old record is still readable, and the call after the change marks
  // 7.
  if (genre != 0) abApresChangement(table, genre, numero);
}

// A table without a cursor is treated as no table, so callers need a single null test before using
// Curseur().
TNetGenre* abTable(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreAbsence);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The absences of the resource along index 3, 4 or 5 (the genre and resource lead them all).
std::vector<std::uint32_t> abDeRessource(TNetBase* base, std::int32_t index, std::uint8_t genre,
                                         std::uint32_t ressource) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = abTable(base);
  if (t == nullptr) return numeros;
  // The reason and both places stay at 0, so the cursor opens ahead of the resource's records
  // whichever of the three indexes is used.
  TA cle;
  cle.GenreRessource = genre;
  cle.Ressource = ressource;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), index, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto* a = static_cast<const TA*>(article);
    // Records of one genre and resource lie side by side in these indexes, so the first different
    // one ends the walk. An index with other leading fields would make this stop too early.
    if (a->GenreRessource != genre || a->Ressource != ressource) break;
    numeros.push_back(curseur.Numero);
  }
  return numeros;
}

}  // namespace

// constinit has the descriptor ready before any dynamic initialisation runs, so it can be
// registered or referred to from another unit's start-up code. The table layer reaches the checks,
// hooks and older layouts above through it.
constinit const TGenreTable GenreAbsence{
    .Nom = "ABSENCE",
    .ClasseTable = "TNetAbsence",
    .Module = ModuleAbsence,
    .TailleMemoire = sizeof(TA),
    .TailleReseau = TailleReseauAbsence,
    .Champs = ChampsAbsence,
    .Index = abIndex,
    .Verificateurs = abVerif,
    .Dump = abDump,
    .Anciennes = FormesAnciennesAbsence,
    .Fusion = FusionGenre::ParArticle,
    .Ordres = OrdresAbsence,
    .ApresDeclaration = &abApresDeclaration,
    .ApresChangement = &abApresChangement,
    .Fusionner = &FusionnerAbsence,
    .AvantModification = &abAvantModification,
    .GarderSurReferenceInvalide = true,
    .TexteSuppression = "Suppression de l'absence",
    .TexteSuppressionImpossible = "Suppression impossible pour l'Absence",
    .ApresLectureTable = &PrendreAbsencesAnciennes,
};

void InitialiserAbsences() { (void)EnregistrerGenre(GenreAbsence); }

TNetGenre* TableAbsence(TNetBase* base) { return abTable(base); }

bool LireAbsence(TNetBase* base, std::uint32_t absence, TypeAbsence& sortie) {
  TNetGenre* t = abTable(base);
  // Number 0 means no absence and is refused before the table is asked. When one of the tests
  // before the read fails, sortie keeps what it held, so callers must look at the answer before
  // using it.
  return t != nullptr && absence != 0 && t->Existe(absence) && TypeQo::LireArticle(t->Curseur(), absence, &sortie);
}
bool AbsenceExiste(TNetBase* base, std::uint32_t absence) {
  TNetGenre* t = abTable(base);
  return t != nullptr && absence != 0 && t->Existe(absence);
}
std::uint32_t IdentAbsence(TNetBase* base, std::uint32_t absence) {
  return TNetQo::IdentDeNumeroDe(abTable(base), absence);
}
std::uint32_t NumeroAbsenceDIdent(TNetBase* base, std::uint32_t ident) {
  return TNetQo::NumeroDIdentDe(abTable(base), ident);
}
std::uint32_t MotifDeLAbsence(TNetBase* base, std::uint32_t absence) {
  TA a;
  return LireAbsence(base, absence, a) ? a.Motif : 0;
}
std::uint8_t GenreRessourceAbsence(TNetBase* base, std::uint32_t absence) {
  TA a;
  // The 0 given for a missing absence is also GA_AbsProfesseur. A caller that must tell a missing
  // absence from a teacher's one has to use LireAbsence or AbsenceExiste.
  return LireAbsence(base, absence, a) ? a.GenreRessource : 0;
}
std::uint32_t RessourceAbsence(TNetBase* base, std::uint32_t absence) {
  TA a;
  return LireAbsence(base, absence, a) ? a.Ressource : 0;
}
std::uint32_t PlaceDebutAbsence(TNetBase* base, std::uint32_t absence) {
  TA a;
  // Place 0 is also the first place of week 1, so 0 alone does not prove that the absence is
  // missing.
  return LireAbsence(base, absence, a) ? a.PlaceDebut : 0;
}
std::uint32_t PlaceFinAbsence(TNetBase* base, std::uint32_t absence) {
  TA a;
  return LireAbsence(base, absence, a) ? a.PlaceFin : 0;
}
std::uint8_t StatutDEPAbsence(TNetBase* base, std::uint32_t absence) {
  TypeMotifAbsence m;
  return LireMotifAbsence(base, MotifDeLAbsence(base, absence), m) ? m.StatutDEP : 0;
}

bool AbsenceConcerneRessource(TNetBase* base, const TypeAbsence& a, std::uint8_t genre, std::uint32_t ressource) {
  if (a.GenreRessource == genre && a.Ressource == ressource) return true;
  // This works in one direction: asked about a part of class 2, an absence of class 2 counts, but
  // asked about class 2, an absence of one of its parts does not. The test against 0 keeps a part
  // without class from matching an absence whose resource is 0.
  return genre == GA_AbsPartie && a.GenreRessource == GA_AbsClasse &&
         a.Ressource == TAccesPartiesDeClasse::GetClasse(base, ressource) && a.Ressource != 0;
}
bool AbsenceChevaucheSemaine(const TypeAbsence& a, std::int32_t semaine, std::uint32_t pasParSemaine) {
  // Weeks count from 1 and places from 0, so week W runs from (W-1)*S to W*S-1. With 100 places a
  // week, week 3 is 200 to 299 and an absence from 250 to 310 meets it. Signed 64-bit arithmetic
  // keeps the bounds right for week 0 or less and for large products.
  const std::int64_t s = pasParSemaine;
  return static_cast<std::int64_t>(a.PlaceDebut) <= semaine * s - 1 &&
         static_cast<std::int64_t>(a.PlaceFin) >= (semaine - 1) * s;
}
bool AbsenceHorsSemaines(const TypeAbsence& a, std::int32_t premiere, std::int32_t derniere,
                         std::uint32_t pasParSemaine) {
  // Without a number of places per week no week can be worked out, and the divisions below would
  // be by zero; the absence is then not reported as outside.
  if (pasParSemaine == 0) return false;
  // With 100 places a week, place 299 falls in week 3 and place 300 in week 4. An absence from 250
  // to 310 is therefore outside the range 3 to 3, because its last week is 4.
  const auto debut = static_cast<std::int32_t>(a.PlaceDebut / pasParSemaine + 1);
  const auto fin = static_cast<std::int32_t>(a.PlaceFin / pasParSemaine + 1);
  return debut < premiere || debut > derniere || fin < premiere || fin > derniere;
}
bool EstAbsenceAccompagnee(TNetBase* base, const TypeAbsence& a) {
  // The range test relies on group, class and part being the consecutive values 1 to 3, which
  // leaves out teachers and rooms. The status is the one the reason gives teachers, not the one it
  // gives the absent resource.
  return a.GenreRessource >= GA_AbsGroupe && a.GenreRessource <= GA_AbsPartie &&
         StatutMotifPourGenre(base, a.Motif, GA_AbsProfesseur) == smAccompagnateur;
}
TypeDomaineHebdomadaire DomaineAbsence(TNetBase* base, std::uint32_t absence) {
  TA a;
  if (!LireAbsence(base, absence, a)) return {};
  return TPlacesAnnuelles(base).DomaineEntrePlaces(a.PlaceDebut, a.PlaceFin);
}
std::optional<std::pair<TPlaceDeSemaine, TPlaceDeSemaine>> BornesOuvreesAbsence(TNetBase* base,
                                                                                std::uint32_t absence) {
  TA a;
  if (!LireAbsence(base, absence, a)) return std::nullopt;
  return TPlacesAnnuelles(base).BornesOuvreesEntrePlaces(a.PlaceDebut, a.PlaceFin);
}
std::vector<std::uint32_t> AbsencesFinissantApres(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                  std::uint32_t place) {
  std::vector<std::uint32_t> numeros;
  TNetGenre* t = abTable(base);
  if (t == nullptr) return numeros;
  TA cle;
  cle.GenreRessource = genre;
  cle.Ressource = ressource;
  // With the genre and resource fixed, this places the cursor on the first absence ending at or
  // after the place. For absences ending at 40, 80 and 120 and place 80, the result holds the last
  // two.
  cle.PlaceFin = place;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseur(curseur, t->Curseur(), 5, &cle);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article)) {
    const auto* a = static_cast<const TA*>(article);
    if (a->GenreRessource != genre || a->Ressource != ressource) break;
    numeros.push_back(curseur.Numero);
  }
  return numeros;
}

std::uint32_t ChercherAbsenceContenant(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                       std::uint32_t place) {
  // Each candidate already ends at or after the place, so only its start is left to test. When
  // several hold the place, the one ending earliest is returned.
  for (std::uint32_t n : AbsencesFinissantApres(base, genre, ressource, place))
    if (PlaceDebutAbsence(base, n) <= place) return n;
  return 0;
}

std::vector<std::uint32_t> AbsencesDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                               bool parDebut) {
  return abDeRessource(base, parDebut ? 4 : 3, genre, ressource);
}

std::vector<std::pair<std::uint8_t, std::uint32_t>> RessourcesLieesAbsence(TNetBase* base, std::uint8_t genre,
                                                                           std::uint32_t ressource,
                                                                           std::uint8_t options) {
  // The resource itself goes in first, so its own absences are walked before those of linked
  // resources and it is found as a duplicate if a link leads back to it.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> liste{{genre, ressource}};
  IRessourcesRelations* liees = base != nullptr && base->Contexte() != nullptr
                                    ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
                                    : nullptr;
  TOptionsRessourcesLiees o;
  o.ClasseDePartie = (options & 1) != 0;
  // The second option is dropped for a class part, which has no parts of its own to walk.
  o.PartiesComposantesLiens = (options & 2) != 0 && genre != GA_AbsPartie;
  if (liees == nullptr || (!o.ClasseDePartie && !o.PartiesComposantesLiens)) return liste;
  (void)liees->ParcourirRessourcesLiees(genre, ressource, o, [&](std::uint8_t g, std::uint32_t n) {
    // A resource reached by two links is listed once; otherwise its absences would be handed to
    // the routine twice.
    if (std::find(liste.begin(), liste.end(), std::pair{g, n}) == liste.end()) liste.emplace_back(g, n);
    return false;
  });
  return liste;
}

bool PourChaqueAbsenceDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint8_t options,
                                  bool parDebut, const std::function<bool(std::uint32_t absence)>& routine) {
  TNetGenre* t = abTable(base);
  if (t == nullptr) return false;
  // AllerA moves the table's current record at each step; the guard puts it back on every way out,
  // including the early return.
  const TPositionGardee garde(t);
  // The linked resources are fixed before the walk starts, but the absences of each are collected
  // when its turn comes. Existe is asked again for each number because an earlier call of the
  // routine may have deleted it.
  for (const auto& [g, n] : RessourcesLieesAbsence(base, genre, ressource, options))
    // The numbers are gathered first: the routine may delete the absence it is given.
    for (std::uint32_t absence : AbsencesDeRessource(base, g, n, parDebut))
      if (t->Existe(absence) && t->AllerA(absence) && routine(absence)) return true;
  return false;
}

bool PourChaqueAbsence(TNetBase* base, std::int32_t index, const std::function<bool(std::uint32_t absence)>& routine) {
  TNetGenre* t = abTable(base);
  if (t == nullptr) return false;
  const TPositionGardee garde(t);
  // The numbers are gathered first: the routine may delete the absence it is given.
  for (std::uint32_t absence : NumerosSelonIndex(t, index))
    if (t->Existe(absence) && t->AllerA(absence) && routine(absence)) return true;
  return false;
}

std::vector<std::uint32_t> AbsencesDuMotif(TNetBase* base, std::uint32_t motif) {
  return ArticlesReferencant(abTable(base), "Motif", motif);
}

bool PourChaqueAbsenceDuMotif(TNetBase* base, std::uint32_t motif,
                              const std::function<bool(std::uint32_t absence)>& routine) {
  TNetGenre* t = abTable(base);
  if (t == nullptr || motif == 0) return false;
  const TPositionGardee garde(t);
  for (std::uint32_t absence : AbsencesDuMotif(base, motif))
    if (t->Existe(absence) && t->AllerA(absence) && routine(absence)) return true;
  return false;
}

bool PourChaqueAbsenceDuMotifCourant(TNetBase* base, const std::function<bool(std::uint32_t absence)>& routine) {
  // The current reason is read once, before the walk, so a routine that moves the reason table
  // does not change which absences are visited.
  return PourChaqueAbsenceDuMotif(base, NumeroCourantTable(TableMotifAbsence(base)), routine);
}

bool EstAbsentSurPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t debut,
                        std::uint32_t fin, bool classeAussi) {
  const std::uint32_t a = ChercherAbsenceContenant(base, genre, ressource, debut);
  if (a != 0 && PlaceFinAbsence(base, a) >= fin) return true;
  if (!classeAussi || genre != GA_AbsPartie) return false;
  const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base, ressource);
  // The second call passes the class genre and false, so the search goes up one level at most. A
  // part without class gives 0 and ends here.
  return classe != 0 && EstAbsentSurPlaces(base, GA_AbsClasse, classe, debut, fin, false);
}

bool AAbsenceSurPlaces(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t debut,
                       std::uint32_t fin, bool classeAussi) {
  // Two ranges meet when each starts no later than the other ends. The index settles one half and
  // the loop the other: for 20 to 30, an absence from 30 to 40 meets the range and one from 31 to
  // 40 does not.
  for (std::uint32_t n : AbsencesFinissantApres(base, genre, ressource, debut))
    if (PlaceDebutAbsence(base, n) <= fin) return true;
  if (!classeAussi || genre != GA_AbsPartie) return false;
  const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(base, ressource);
  return classe != 0 && AAbsenceSurPlaces(base, GA_AbsClasse, classe, debut, fin, false);
}

bool ExisteAbsenceHorsSemaines(TNetBase* base, std::int32_t premiere, std::int32_t derniere) {
  // Read once for the whole walk. If it is 0, AbsenceHorsSemaines answers false for each absence
  // and so does this function.
  const std::uint32_t s = TPlacesAnnuelles(base).PasParSemaine();
  // The walk stops at the first absence found outside.
  return PourChaqueAbsence(base, 0, [&](std::uint32_t n) {
    TA a;
    return LireAbsence(base, n, a) && AbsenceHorsSemaines(a, premiere, derniere, s);
  });
}

bool EstAccompagnementDe(TNetBase* base, const TypeAbsence& t, const TypeAbsence& c) {
  // Covering includes both ends: a teacher away from 10 to 50 covers a class away from 10 to 50,
  // but not one away until 51. The reason's status is looked up last, once the comparisons on the
  // two records have passed.
  return t.GenreRessource == GA_AbsProfesseur && c.GenreRessource >= GA_AbsGroupe &&
         c.GenreRessource <= GA_AbsPartie && t.PlaceDebut <= c.PlaceDebut && t.PlaceFin >= c.PlaceFin &&
         t.Motif == c.Motif && StatutMotifPourGenre(base, c.Motif, GA_AbsProfesseur) == smAccompagnateur;
}

bool ProfesseurAccompagne(TNetBase* base, std::uint32_t professeur, std::uint32_t absence) {
  TA c, t;
  if (!LireAbsence(base, absence, c)) return false;
  const std::uint32_t n = ChercherAbsenceContenant(base, GA_AbsProfesseur, professeur, c.PlaceDebut);
  return n != 0 && LireAbsence(base, n, t) && EstAccompagnementDe(base, t, c);
}

std::vector<std::uint32_t> ProfesseursAccompagnateurs(TNetBase* base, std::uint32_t absence) {
  std::vector<std::uint32_t> professeurs;
  // Teachers are tried one by one in record order, and the absence is read again for each, so the
  // cost grows with the number of teachers in the base.
  for (std::uint32_t p : NumerosSelonIndex(TableDuGenre(base, "PROFESSEUR"), 0))
    if (ProfesseurAccompagne(base, p, absence)) professeurs.push_back(p);
  return professeurs;
}

std::string TexteAccompagnateurs(TNetBase* base, std::uint32_t absence, std::int32_t format) {
  return TAccesProfesseurs::TexteListe(base, ProfesseursAccompagnateurs(base, absence), format, 3);
}

std::vector<std::uint32_t> AbsencesAccompagnantes(TNetBase* base, std::uint32_t absence,
                                                  const std::vector<std::uint32_t>& sauf) {
  std::vector<std::uint32_t> absences;
  TA c;
  if (!LireAbsence(base, absence, c)) return absences;
  (void)PourChaqueAbsence(base, 6, [&](std::uint32_t n) {
    TA t;
    // sauf holds teacher numbers, not absence numbers, hence the comparison with t.Ressource.
    if (LireAbsence(base, n, t) && t.GenreRessource == GA_AbsProfesseur &&
        std::find(sauf.begin(), sauf.end(), t.Ressource) == sauf.end() && EstAccompagnementDe(base, t, c))
      absences.push_back(n);
    // Answering false keeps PourChaqueAbsence going, so all the matching absences are collected.
    return false;
  });
  return absences;
}

}  // namespace brevanor
