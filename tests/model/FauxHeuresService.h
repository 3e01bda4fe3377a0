/*
 * Answers each query from public maps and fields that a test fills beforehand, so an expected
 * total can be worked out by hand. Two of the classes also go to real tables: course durations and
 * course-resource relations are read through a Base pointer, which has to be set on each of those
 * objects before the first such call. Durations given in hours pass through HeuresService to
 * become TDuree values. Keys that were not filled in get a neutral answer, mostly 0, an empty text
 * or false, and 1 for coefficients and occurrence counts.
 */
#pragma once
// In-memory stand-ins of what the service-hours computation reads of other subsystems:
// teachers (name, civility, discipline, other duration, obligations), disciplines and the
// discipline structure, subjects, weighting coefficients, course durations (whole hours of
// the course's Duree, the weekly equivalent being the base duration), not-delivered
// durations by course, and the items of a resource's courses read from the relation table
// (a teacher's groups, classes and parts are the course's; a class's teachers are the
// course's; subject and weighting are the course's).
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/administration/HeuresParAlternance.h"
#include "model/courses/Cours.h"
#include "model/timetable/relations/ElementsDesCours.h"
#include "model/timetable/relations/HeuresService.h"
#include "model/timetable/relations/RelationCoursRessource.h"

namespace brevanor::test {

inline TDuree HeuresService(double heures) { return TDuree(heures / 24.0); }

class TFauxProfesseursService : public IProfesseursService {
 public:
  struct TProf {
    std::string Nom;
    std::uint8_t Civilite = 0;
    std::uint32_t Discipline = 0;
    TDuree Autre, Annuelle, Service;
  };
  std::map<std::uint32_t, TProf> Profs;
  std::string NomFormate(std::uint32_t p) override { return Profs.count(p) ? Profs[p].Nom : std::string(); }
  // Unlike NomFormate, this getter and the ones below index the map directly, so asking about an
  // unlisted teacher inserts a default TProf and returns its zero or default value. Profs can
  // therefore grow through reads alone.
  std::uint8_t Civilite(std::uint32_t p) override { return Profs[p].Civilite; }
  std::uint32_t Discipline(std::uint32_t p) override { return Profs[p].Discipline; }
  TDuree AutreDuree(std::uint32_t p) override { return Profs[p].Autre; }
  TDuree QuotiteAnnuelle(std::uint32_t p) override { return Profs[p].Annuelle; }
  TDuree QuotiteService(std::uint32_t p) override { return Profs[p].Service; }
};

class TFaussesReferencesService : public IReferencesService {
 public:
  std::map<std::uint32_t, std::pair<std::string, std::string>> Disciplines, Matieres;
  std::vector<std::uint32_t> Structure;
  std::map<std::uint32_t, double> Coefficients;  // 1 when absent
  bool LireDiscipline(std::uint32_t d, std::string& nom, std::string& libelle) override {
    // An unknown number returns false and leaves both output texts as the caller had them.
    if (!Disciplines.count(d)) return false;
    std::tie(nom, libelle) = Disciplines[d];
    return true;
  }
  std::vector<std::uint32_t> DisciplinesDeStructure() override { return Structure; }
  bool LireMatiere(std::uint32_t m, std::string& code, std::string& libelle) override {
    if (!Matieres.count(m)) return false;
    std::tie(code, libelle) = Matieres[m];
    return true;
  }
  // A coefficient listed as 0 is returned as 0; just the absence of an entry gives 1.
  double Coefficient(std::uint32_t p) override { return Coefficients.count(p) ? Coefficients[p] : 1.0; }
};

// One object serves both interfaces, so the stored durations and the not-delivered ones can be set
// up side by side for the same course numbers.
class TFaussesDureesService : public IDureesService, public INonAssureService {
 public:
  TNetBase* Base = nullptr;
  std::int32_t Semaines = 36;
  std::map<std::uint32_t, std::int32_t> Feries;       // by course
  std::map<std::uint32_t, double> NonAssureHeures;    // by course
  bool TousHorsFils = false;
  TDuree DureeStockee(std::uint32_t cours) override {
    // The course's Duree counts as hours: a value of 2 becomes 2/24 of a day.
    return HeuresService(static_cast<double>(TCours::GetDuree(Base, cours)));
  }
  TDuree DureeHebdomadaireRelation(std::uint32_t, std::uint32_t, TDuree duree) override { return duree; }
  std::int32_t SemainesDeLAnnee() override { return Semaines; }
  std::int32_t JoursFeriesDuCours(std::uint32_t cours) override { return Feries.count(cours) ? Feries[cours] : 0; }
  bool TousCoursHorsFils() override { return TousHorsFils; }
  TDuree DureeNonAssureeProfesseur(std::uint32_t cours, std::uint32_t) override {
    return HeuresService(NonAssureHeures.count(cours) ? NonAssureHeures[cours] : 0.0);
  }
  // Reads the same map as the teacher variant, so a course has one not-delivered duration
  // whichever resource is asked about.
  TDuree DureeNonAssureeRessource(std::uint32_t cours, std::uint8_t, std::uint32_t) override {
    return HeuresService(NonAssureHeures.count(cours) ? NonAssureHeures[cours] : 0.0);
  }
};

class TFauxElementsService : public IElementsDesCoursService {
 public:
  TNetBase* Base = nullptr;
  // The resource's kind and number are ignored: the answer depends on the course, the type and,
  // for resources, the weeks. Results are added to e without clearing it, so calls for several
  // courses accumulate into one union.
  void Collecter(std::uint8_t type, std::uint32_t cours, std::uint8_t, std::uint32_t,
                 const TypeDomaineHebdomadaire& semaines, TypeElementsDesCours& e) override {
    const auto ajouter = [&](std::uint8_t genre) {
      for (const std::uint32_t r :
           TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, genre, semaines)) {
        e.RessourcesParGenre[genre].insert(r);
      }
    };
    TypeCours c;
    (void)TCours::Lire(Base, cours, c);
    switch (type) {
      case ECProfesseurs: ajouter(GenreProfesseur); break;
      case ECGroupes: ajouter(GenreGroupe); break;
      // Classes and parts come from one request but stay apart, each under its own kind in
      // RessourcesParGenre.
      case ECClassesEtParties:
        ajouter(GenreClasse);
        ajouter(GenrePartieDeClasse);
        break;
      // Subject and weighting come from the course record itself, so the weeks play no part, and
      // the number is inserted whatever its value, 0 included.
      case ECMatieres: e.Matieres.insert(c.Matiere); break;
      case ECPonderations: e.Ponderations.insert(c.Ponderation); break;
      default: break;
    }
  }
};

// GEP records by number; the weekly equivalent over an alternation is the duration itself.
class TFauxGEPService : public IGEPService {
 public:
  std::map<std::uint32_t, std::uint32_t> MatieresGEP, ModalitesGEP, LiensGroupes, Divisions, Occurences;
  std::uint32_t ModaliteCG = 0;
  std::int32_t Export = 0;
  std::set<std::uint32_t> HorsEtablissement;
  // Tests for the key before indexing, so a lookup of an unlisted number gives 0 without adding an
  // entry.
  static std::uint32_t Valeur(std::map<std::uint32_t, std::uint32_t>& m, std::uint32_t n) {
    return m.count(n) ? m[n] : 0;
  }
  std::uint32_t MatiereGEP(std::uint32_t matiere) override { return Valeur(MatieresGEP, matiere); }
  // The std::string makes this a comparison of characters, not of pointers; code must not be null.
  std::uint32_t ModaliteGEPDeCode(const char* code) override { return std::string(code) == "CG" ? ModaliteCG : 0; }
  std::uint32_t ModaliteGEP(std::uint32_t modalite) override { return Valeur(ModalitesGEP, modalite); }
  std::uint32_t LienGEPGroupe(std::uint32_t groupe) override { return Valeur(LiensGroupes, groupe); }
  std::uint32_t DivisionGEPClasse(std::uint32_t classe) override { return Valeur(Divisions, classe); }
  // Does not go through Valeur because the default differs: an unlisted number counts as 1
  // occurrence, not 0.
  std::uint32_t NombreDOccurences(std::uint32_t p) override { return Occurences.count(p) ? Occurences[p] : 1; }
  // The set holds the exceptions, so while it is empty every course belongs to the current
  // establishment.
  bool DansEtablissementCourant(std::uint32_t cours) override { return HorsEtablissement.count(cours) == 0; }
  std::int32_t GenreExport() override { return Export; }
  TDuree DureeHebdomadaireSurAlternance(std::uint32_t, TDuree duree, std::uint32_t) override { return duree; }
};

}  // namespace brevanor::test
