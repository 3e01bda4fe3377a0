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

bool TLecturesCours::Utilisable() const {
  return Base != nullptr && Evaluation != nullptr && Evaluation == ContexteEvaluation(Contexte, Numero) &&
         !Evaluation->Parametres().AvecDemiPension;
}

bool TLecturesCours::Inchangees(std::uint32_t cours, TMotSemaines semaines) {
  CoursLu = 0;
  LueSansLecture = false;
  if (!Utilisable()) {
    Gardees.clear();
    return false;
  }
  if (!AutresTables.AJour()) Gardees.clear();
  // A table written since the last Garder: the base may differ from every kept reading's.
  if (!ToutesTables.AJour()) ++Generation;
  const auto it = Gardees.find(cours);
  if (it != Gardees.end() && ToutesSuivies && !ToujoursLire && it->second.Generation == Generation) {
    // Nothing written since that reading was kept: only the weeks and settings may differ.
    Lecture.clear();
    ReleverReglages(semaines);
    const std::vector<std::uint32_t>& gardee = it->second.Lecture;
    if (gardee.size() >= Lecture.size() && std::equal(Lecture.begin(), Lecture.end(), gardee.begin())) {
      CoursLu = cours;
      LueSansLecture = true;
      ++SansLecture;
      return true;
    }
  }
  Relever(cours, semaines);
  CoursLu = cours;
  return it != Gardees.end() && it->second.Lecture == Lecture;
}

void TLecturesCours::Garder(std::uint32_t cours) {
  if (CoursLu != cours || cours == 0) return;
  TGardee& gardee = Gardees[cours];
  if (!LueSansLecture) gardee.Lecture.assign(Lecture.begin(), Lecture.end());
  // The base is as the reading found it: what the caller wrote since was rolled back.
  ToutesTables.Reprendre();
  gardee.Generation = Generation;
}

void TLecturesCours::Relever(std::uint32_t cours, TMotSemaines semaines) {
  Lecture.clear();
  Visitees.clear();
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
  Lecture.push_back(static_cast<std::uint32_t>(fils.size()));
  for (const std::uint32_t f : fils) RelireArticle(f);
  auto relations = [&](std::uint32_t k) {
    const std::span<const std::uint32_t> liste = source.RelationsDuCours(k);
    Lecture.push_back(static_cast<std::uint32_t>(liste.size()));
    for (const std::uint32_t r : liste) {
      TRelationMoteur rel;
      RelireRelation(r, false);
      if (!source.LireRelation(r, rel)) continue;
      RelireRessource(rel.Genre, rel.Ressource);
      // A part's class is read with every resource it holds.
      if (rel.Genre == GenreMoteurPartie)
        if (const std::uint32_t classe = source.ClasseDePartie(rel.Ressource); classe != 0)
          RelireRessource(GenreMoteurClasse, classe);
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
  Lecture.push_back((Evaluation->JeuAnnuel().ModeCalcul() ? 1u : 0u) |
                    (assouplissements != nullptr && assouplissements->AvecAssouplissement ? 2u : 0u) |
                    (gestion != nullptr && gestion->EstActif() ? 4u : 0u) | (p.OptionSemaines ? 8u : 0u) |
                    (Moteur.PlacerAutourDeMidi ? 16u : 0u) | (std::uint32_t{Moteur.ContexteCalcul} << 8));
  Ajouter(Moteur.CausesTolerees.Bits);
  Ajouter(p.SemainesReference);
}

void TLecturesCours::RelireRessource(std::uint8_t genre, std::uint32_t numero) {
  ISourceCours& source = Evaluation->Source();
  Lecture.push_back(0xFFFF0000u | genre);
  Lecture.push_back(numero);
  (void)ParcourirRessourcesLiees(source, genre, numero, lecturesTousLiens, [&](const TRessourceLiee& l) {
    const std::uint64_t cle = std::uint64_t{l.Genre} << 32 | l.Numero;
    if (std::find(Visitees.begin(), Visitees.end(), cle) != Visitees.end()) return false;
    Visitees.push_back(cle);
    const std::span<const std::uint32_t> liste = source.RelationsDeRessource(l.Genre, l.Numero);
    Lecture.push_back(l.Genre);
    Lecture.push_back(l.Numero);
    Lecture.push_back(l.NombreSimultane);
    Lecture.push_back(static_cast<std::uint32_t>(liste.size()));
    for (const std::uint32_t r : liste) RelireRelation(r, true);
    return false;
  });
}

void TLecturesCours::RelireRelation(std::uint32_t relation, bool avecCours) {
  ISourceCours& source = Evaluation->Source();
  TRelationMoteur rel;
  const bool lue = source.LireRelation(relation, rel);
  Lecture.push_back(lue ? relation : 0);
  if (!lue) return;
  Lecture.push_back(rel.Cours);
  Lecture.push_back(rel.Genre);
  Lecture.push_back(rel.Ressource);
  Ajouter(rel.Domaine);
  Lecture.push_back(rel.Matiere);
  if (!avecCours) return;
  if (rel.Cours >= CoursRelus.size()) CoursRelus.resize(std::size_t{rel.Cours} + 1, 0);
  if (CoursRelus[rel.Cours] == NumeroLecture) return;
  CoursRelus[rel.Cours] = NumeroLecture;
  RelireCours(rel.Cours, true);
}

void TLecturesCours::RelireCours(std::uint32_t cours, bool avecRelations) {
  ISourceCours& source = Evaluation->Source();
  TCoursMoteur h;
  const bool lu = source.LireCours(cours, h);
  Lecture.push_back(lu ? cours : 0);
  if (!lu) return;
  Lecture.push_back(std::uint32_t{h.Etat} | std::uint32_t{h.Periode} << 8 | std::uint32_t{h.Parente} << 16 |
                    std::uint32_t{h.StatutCours} << 24);
  Lecture.push_back(std::uint32_t{h.Homogeneite} | std::uint32_t{h.ChoixSemaine} << 8 |
                    (h.EstExtrait ? 1u << 16 : 0u) | (h.DansDomaine ? 1u << 17 : 0u));
  Lecture.push_back(h.Place);
  Lecture.push_back(h.Duree);
  Lecture.push_back(h.CoursPere);
  Lecture.push_back(h.Matiere);
  Lecture.push_back(h.Site);
  Lecture.push_back(h.Calendrier);
  Ajouter(h.DomaineCours);
  Ajouter(h.DomainePotentiel);
  if (!avecRelations) return;
  // The hindering course's father, and its relations to any resource (its rooms give its site).
  if (h.CoursPere != 0) RelireCours(h.CoursPere, false);
  const std::span<const std::uint32_t> liste = source.RelationsDuCours(cours);
  Lecture.push_back(static_cast<std::uint32_t>(liste.size()));
  for (const std::uint32_t r : liste) RelireRelation(r, false);
}

void TLecturesCours::RelireArticle(std::uint32_t cours) {
  TypeCours article{};
  const bool lu = TCours::Lire(Base, cours, article);
  Lecture.push_back(lu ? cours : 0);
  if (!lu) return;
  constexpr std::size_t mots = (sizeof(TypeCours) + 3) / 4;
  const std::size_t debut = Lecture.size();
  Lecture.resize(debut + mots, 0);
  std::memcpy(Lecture.data() + debut, &article, sizeof(TypeCours));
}

}  // namespace brevanor
