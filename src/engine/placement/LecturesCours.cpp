/*
 * Tells whether a course's evaluation would read the same data as when its reading was last kept,
 * by writing that data as a run of 32-bit words and comparing it with the kept run. Inchangees
 * takes the reading and Garder stores it, so Garder must name the course of the latest Inchangees.
 * Two table watches complete this: a write to one of the other tables drops every kept run, while
 * an unchanged generation lets Inchangees compare the settings alone. The Relire methods append to
 * one shared buffer, in an order that must stay the same between readings.
 */
#include "engine/placement/LecturesCours.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolationsBase.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/Publications.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/NetQo.h"

namespace brevanor {

namespace {

static_assert(std::is_trivially_copyable_v<TypeCours>, "a course record is read as its bytes");

// Every link that makes two resources share a timetable.
constexpr std::uint8_t lecturesTousLiens = LiensMembres | LiensClasse | LiensGroupes | LiensGroupeDeSalles;
// The longest chain of enclosing room groups followed, as the evaluation follows it.
constexpr std::uint32_t lecturesProfondeurGroupes = 64;

}  // namespace

TLecturesCours::TLecturesCours(TContexteApplication& contexte, std::int32_t numeroBase)
    : Contexte(contexte),
      Numero(numeroBase),
      Base(contexte.BaseExistante(numeroBase)),
      Evaluation(ContexteEvaluation(contexte, numeroBase)),
      Moteur(ContexteMoteur(contexte, numeroBase)) {
  if (Base == nullptr) return;
  // The courses and their relations are read value by value; every other table by its stamp,
  // but the resources' modification dates, which a placement stamps and no rule reads.
  void** cours = Base->CelluleTable(GenreCours.Nom);
  void** relations = Base->CelluleTable(GenreRelationCoursRessource.Nom);
  void** modifications = Base->CelluleTable(GenreModificationRessource.Nom);
  std::vector<void**> autres, toutes;
  ToutesSuivies = true;
  for (std::int32_t i = 0; i < Base->NombreTables(); ++i) {
    const auto* table = dynamic_cast<const TNetQo*>(Base->Table(i));
    void** c = table != nullptr ? table->CelluleCurseur() : nullptr;
    // One table without a cursor cell clears ToutesSuivies, and Inchangees then makes the full
    // reading each time instead of relying on the generation.
    if (c == nullptr) {
      ToutesSuivies = false;
      continue;
    }
    toutes.push_back(c);
    if (c != cours && c != relations && c != modifications) autres.push_back(c);
  }
  if (dynamic_cast<TNetBaseZoK*>(Base) == nullptr) ToutesSuivies = false;
  AutresTables.Suivre(autres);
  AutresTables.Reprendre();
  ToutesTables.Suivre(toutes);
  ToutesTables.Reprendre();
}

// The pointer is compared with the context's present one, so readings stop being usable once the
// evaluation context they were taken over is replaced.
bool TLecturesCours::Utilisable() const {
  return Base != nullptr && Evaluation != nullptr && Evaluation == ContexteEvaluation(Contexte, Numero) &&
         !Evaluation->Parametres().AvecDemiPension;
}

bool TLecturesCours::Inchangees(std::uint32_t cours, TMotSemaines semaines) {
  // Cleared first, so that Garder does nothing after a refused reading.
  CoursLu = 0;
  LectureGardee = false;
  if (!Utilisable()) {
    Gardees.clear();
    return false;
  }
  if (!AutresTables.AJour()) Gardees.clear();
  // A table written since the last Garder: the base may differ from every kept reading's.
  if (!ToutesTables.AJour()) ++Generation;
  const auto it = Gardees.find(cours);
  // With a run kept at generation 5, a write makes it 6: the short path is closed and the full
  // reading decides, even when no value it covers changed.
  if (it != Gardees.end() && ToutesSuivies && !ToujoursLire && it->second.Generation == Generation) {
    // Nothing written since that reading was kept: only the weeks and settings may differ.
    Longueur = 0;
    // Relever writes the settings first too, so they can be compared with the head of the kept
    // run; writing them elsewhere there would break this path.
    ReleverReglages(semaines);
    const std::span<const std::uint32_t> gardee = it->second.Mots(), lecture = LectureFaite();
    if (gardee.size() >= lecture.size() && std::equal(lecture.begin(), lecture.end(), gardee.begin())) {
      CoursLu = cours;
      LectureGardee = true;
      ++SansLecture;
      return true;
    }
  }
  Relever(cours, semaines);
  CoursLu = cours;
  return it != Gardees.end() && std::ranges::equal(it->second.Mots(), LectureFaite());
}

void TLecturesCours::Garder(std::uint32_t cours) {
  if (CoursLu != cours || cours == 0) return;
  TGardee& gardee = Gardees[cours];
  if (!LectureGardee) {
    // The reading's buffer is kept as it is; the former kept buffer takes the next reading.
    std::swap(gardee.Lecture, Lecture);
    gardee.Longueur = Longueur;
    Longueur = 0;
    LectureGardee = true;
  }
  // The base is as the reading found it: what the caller wrote since was rolled back.
  ToutesTables.Reprendre();
  gardee.Generation = Generation;
}

void TLecturesCours::Relever(std::uint32_t cours, TMotSemaines semaines) {
  Longueur = 0;
  Visitees.clear();
  // CoursRelus holds the number of the reading that last met each course. When the number wraps to
  // 0 the old marks could match a new reading, so they are cleared and counting restarts at 1.
  if (++NumeroLecture == 0) {
    std::ranges::fill(CoursRelus, 0u);
    NumeroLecture = 1;
  }
  ReleverReglages(semaines);
  // The course itself, its father and its children, whole, with their relations.
  ISourceCours& source = Evaluation->Source();
  RelireArticle(cours);
  TCoursMoteur c;
  if (!source.LireCours(cours, c)) return;
  if (c.CoursPere != 0) RelireArticle(c.CoursPere);
  const std::span<const std::uint32_t> fils = source.CoursFils(cours);
  // The count goes before the list, so that children and what follows them cannot be taken for one
  // another in the comparison.
  Mot(static_cast<std::uint32_t>(fils.size()));
  for (const std::uint32_t f : fils) RelireArticle(f);
  auto relations = [&](std::uint32_t k) {
    const std::span<const std::uint32_t> liste = source.RelationsDuCours(k);
    Mot(static_cast<std::uint32_t>(liste.size()));
    for (const std::uint32_t r : liste) {
      TRelationMoteur rel;
      if (!RelireRelation(r, false, rel)) continue;
      RelireRessource(rel.Genre, rel.Ressource);
      // A part's class is read with every resource it holds.
      if (rel.Genre == GenreMoteurPartie)
        if (const std::uint32_t classe = source.ClasseDePartie(rel.Ressource); classe != 0)
          RelireRessource(GenreMoteurClasse, classe);
      // The bound on n also ends the climb when groups enclose one another in a ring.
      if (rel.Genre == GenreMoteurSalle)
        for (std::uint32_t g = source.GroupeDeSalle(rel.Ressource), n = 0; g != 0 && n < lecturesProfondeurGroupes;
             g = source.GroupeDeSalle(g), ++n)
          RelireRessource(GenreMoteurSalle, g);
    }
  };
  relations(cours);
  for (const std::uint32_t f : fils) relations(f);
}

void TLecturesCours::ReleverReglages(TMotSemaines semaines) {
  Ajouter(semaines);
  TJeuDAssouplissements* assouplissements = Evaluation->Assouplissements();
  TGestionViolationsBase* gestion = Evaluation->GestionViolations();
  const TParametresEvaluationCours& p = Moteur.ParametresEvaluation;
  // Flags fill the low byte and the context starts at bit 8: calculation mode and
  // PlacerAutourDeMidi alone, with a ContexteCalcul of 3, give 1 + 16 + 768 = 785.
  Mot((Evaluation->JeuAnnuel().ModeCalcul() ? 1u : 0u) |
                    (assouplissements != nullptr && assouplissements->AvecAssouplissement ? 2u : 0u) |
                    (gestion != nullptr && gestion->EstActif() ? 4u : 0u) | (p.OptionSemaines ? 8u : 0u) |
                    (Moteur.PlacerAutourDeMidi ? 16u : 0u) | (std::uint32_t{Moteur.ContexteCalcul} << 8));
  Ajouter(Moteur.CausesTolerees.Bits);
  Ajouter(p.SemainesReference);
}

void TLecturesCours::RelireRessource(std::uint8_t genre, std::uint32_t numero) {
  ISourceCours& source = Evaluation->Source();
  std::uint32_t* m = Mots(2);
  m[0] = 0xFFFF0000u | genre;
  m[1] = numero;
  (void)ParcourirRessourcesLiees(source, genre, numero, lecturesTousLiens, [&](const TRessourceLiee& l) {
    // Visitees lasts for the whole reading: a linked resource reached again from another relation
    // is not written a second time, its relations being in the run already.
    const std::uint64_t cle = std::uint64_t{l.Genre} << 32 | l.Numero;
    if (std::find(Visitees.begin(), Visitees.end(), cle) != Visitees.end()) return false;
    Visitees.push_back(cle);
    const std::span<const std::uint32_t> liste = source.RelationsDeRessource(l.Genre, l.Numero);
    std::uint32_t* e = Mots(4);
    e[0] = l.Genre;
    e[1] = l.Numero;
    e[2] = l.NombreSimultane;
    e[3] = static_cast<std::uint32_t>(liste.size());
    TRelationMoteur rel;
    for (const std::uint32_t r : liste) (void)RelireRelation(r, true, rel);
    return false;
  });
}

// With avecCours the course behind the relation is read too, once per reading. RelireCours passes
// false when it lists its own relations, which keeps the two methods from calling each other
// without end.
bool TLecturesCours::RelireRelation(std::uint32_t relation, bool avecCours, TRelationMoteur& rel) {
  ISourceCours& source = Evaluation->Source();
  if (!source.LireRelation(relation, rel)) {
    // An unreadable relation still leaves a zero word, so its loss or return shows in the
    // comparison.
    Mot(0);
    return false;
  }
  std::uint32_t* m = Mots(7);
  m[0] = relation;
  m[1] = rel.Cours;
  m[2] = rel.Genre;
  m[3] = rel.Ressource;
  Ecrire(m + 4, rel.Domaine);
  m[6] = rel.Matiere;
  if (!avecCours) return true;
  if (rel.Cours >= CoursRelus.size()) CoursRelus.resize(std::size_t{rel.Cours} + 1, 0);
  if (CoursRelus[rel.Cours] == NumeroLecture) return true;
  CoursRelus[rel.Cours] = NumeroLecture;
  RelireCours(rel.Cours, true);
  return true;
}

// The father is read with avecRelations false, so the climb stops one level up.
void TLecturesCours::RelireCours(std::uint32_t cours, bool avecRelations) {
  ISourceCours& source = Evaluation->Source();
  TCoursMoteur h;
  if (!source.LireCours(cours, h)) {
    Mot(0);
    return;
  }
  std::uint32_t* m = Mots(13);
  m[0] = cours;
  // Four values share the word: an Etat of 1, Periode 2, Parente 0 and StatutCours 3 give
  // 0x03000201.
  m[1] = std::uint32_t{h.Etat} | std::uint32_t{h.Periode} << 8 | std::uint32_t{h.Parente} << 16 |
         std::uint32_t{h.StatutCours} << 24;
  m[2] = std::uint32_t{h.Homogeneite} | std::uint32_t{h.ChoixSemaine} << 8 | (h.EstExtrait ? 1u << 16 : 0u) |
         (h.DansDomaine ? 1u << 17 : 0u);
  m[3] = h.Place;
  m[4] = h.Duree;
  m[5] = h.CoursPere;
  m[6] = h.Matiere;
  m[7] = h.Site;
  m[8] = h.Calendrier;
  Ecrire(m + 9, h.DomaineCours);
  Ecrire(m + 11, h.DomainePotentiel);
  if (!avecRelations) return;
  // The hindering course's father, and its relations to any resource (its rooms give its site).
  if (h.CoursPere != 0) RelireCours(h.CoursPere, false);
  const std::span<const std::uint32_t> liste = source.RelationsDuCours(cours);
  Mot(static_cast<std::uint32_t>(liste.size()));
  TRelationMoteur rel;
  for (const std::uint32_t r : liste) (void)RelireRelation(r, false, rel);
}

// Growing moves the words to a new array, so a pointer got from Mots must be filled before more
// words are asked for. With room for 1000 words, 990 used and 13 wanted, the sizes weighed are
// 2000 and 1259; a larger TaillePlusGrande wins, sparing a smaller buffer swapped in by Garder
// repeated growth.
void TLecturesCours::Agrandir(std::size_t n) {
  const std::size_t taille = std::max({Lecture.Taille * 2, Longueur + n + 256, TaillePlusGrande});
  auto mots = std::make_unique_for_overwrite<std::uint32_t[]>(taille);
  if (Longueur != 0) std::memcpy(mots.get(), Lecture.Mots.get(), Longueur * sizeof(std::uint32_t));
  Lecture.Mots = std::move(mots);
  Lecture.Taille = taille;
  TaillePlusGrande = taille;
}

void TLecturesCours::RelireArticle(std::uint32_t cours) {
  TypeCours article{};
  const bool lu = TCours::Lire(Base, cours, article);
  Mot(lu ? cours : 0);
  if (!lu) return;
  constexpr std::size_t mots = (sizeof(TypeCours) + 3) / 4;
  std::uint32_t* m = Mots(mots);
  // The last word is zeroed before the copy because the record may not fill it: 10 bytes would
  // take 3 words, and the 2 spare bytes would otherwise keep whatever the buffer held, making
  // equal records differ.
  m[mots - 1] = 0;
  std::memcpy(m, &article, sizeof(TypeCours));
}

}  // namespace brevanor
