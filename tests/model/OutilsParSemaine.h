#pragma once
// The week-by-week timetable in tests: a listener that writes down what it hears, and a base
// with courses and relations whose week-by-week object has in-memory grid parameters,
// absences, cancellations (rolled back with the base's transactions), a scripted collision
// analyser and substitution courses.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "model/OutilsRelations.h"
#include "model/timetable/weeks/EmploiDuTempsParSemaine.h"
#include "netbase/NetBaseZoK.h"

namespace brevanor::test {

class TAbonneEssaiParSemaine : public IAbonneEmploiDuTempsParSemaine {
 public:
  std::vector<std::string> Entendus;
  bool Lever = false;  // raises after writing down
  std::int32_t References = 0;
  std::int32_t QueryInterface(const TGUID&, void**) override { return E_NOINTERFACE; }
  std::int32_t _AddRef() override { return ++References; }
  std::int32_t _Release() override { return --References; }
  void SubstitutModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& s) override {
    Noter("S" + std::to_string(cours) + s.EnTexte());
  }
  void CoursNormalModifie(std::uint32_t cours, const TypeDomaineHebdomadaire& s) override {
    Noter("N" + std::to_string(cours) + s.EnTexte());
  }
  void CoursRemplace(std::uint32_t ancien, std::uint32_t nouveau) override {
    Noter("R" + std::to_string(ancien) + ">" + std::to_string(nouveau));
  }
  void ToutActualiser() override { Noter("T"); }

 private:
  void Noter(std::string s) {
    Entendus.push_back(std::move(s));
    if (Lever) throw std::runtime_error("abonné");
  }
};

class TFausseGrilleParSemaine : public IGrilleParSemaine {
 public:
  std::uint32_t Pas = 10;  // steps of an hour from 8:00
  TParametresDemiPension ParametresDemiPension;
  std::uint32_t PasParJour() override { return Pas; }
  TParametresDemiPension DemiPension() override { return ParametresDemiPension; }
};

// Cancellations kept in memory and rolled back with the base's transactions; absences by
// number; a collision analyser that reads the course table (two courses collide when their
// spans and effective weeks meet; an imposed course may not be moved aside).
class TFaussesAbsencesParSemaine : public IAbsencesParSemaine {
 public:
  TNetBaseZoK* Base = nullptr;
  std::map<std::uint32_t, TAnnulationCours> Annules;  // by number
  std::uint32_t Prochaine = 1;
  std::map<std::int32_t, TAbsenceParSemaine> Absences;
  std::set<std::uint32_t> CoursAvecAbsent;
  bool Ferie = false;
  std::map<std::uint32_t, TypeDomaineHebdomadaire> Substitutions;  // weeks of the links, by normal course
  std::vector<std::uint32_t> OptionsAnalyseurs;                     // of each analyser made
  std::vector<std::pair<std::uint32_t, TypeDomaineHebdomadaire>> Couverts;
  std::set<void*> Inscrites;  // transactions holding an undo record
  std::vector<std::uint32_t>* TousLesCours = nullptr;  // what the analyser looks at

  std::unique_ptr<IAnalyseurSuperposition> CreerAnalyseur(std::uint32_t options) override;
  bool RessourceAbsente(std::uint32_t cours, const TypeOccupation&) override { return CoursAvecAbsent.count(cours) != 0; }
  bool JourFerie(const TypeOccupation&) override { return Ferie; }
  bool LireAbsence(std::int32_t absence, TAbsenceParSemaine& lue) override;
  TypeDomaineHebdomadaire AnnulerCours(std::uint32_t cours, std::int32_t cause, const TypeDomaineHebdomadaire& s) override;
  TypeDomaineHebdomadaire RetablirCours(std::uint32_t cours, std::int32_t cause, const TypeDomaineHebdomadaire& s) override;
  std::vector<TAnnulationCours> Annulations(std::uint32_t cours) override;
  void ModifierDomaineAnnulation(std::uint32_t annulation, const TypeDomaineHebdomadaire& s) override;
  void SupprimerAnnulations(const std::vector<std::uint32_t>& annulations) override;
  TypeDomaineHebdomadaire DomaineSubstitutions(std::uint32_t cours) override { return Substitutions[cours]; }
  std::map<std::uint32_t, std::pair<std::uint32_t, TypeDomaineHebdomadaire>> Liens;  // by substitute
  std::uint32_t CoursNormalDuSubstitut(std::uint32_t s) override { return Liens.count(s) != 0 ? Liens[s].first : 0; }
  TypeDomaineHebdomadaire DomaineLienSubstitut(std::uint32_t s) override {
    return Liens.count(s) != 0 ? Liens[s].second : TypeDomaineHebdomadaire{};
  }
  std::set<std::pair<std::uint8_t, std::uint32_t>> Absents;  // resources absent everywhere
  bool RessourceAbsenteSur(std::uint8_t genre, std::uint32_t ressource, const TypeOccupation&) override {
    return Absents.count({genre, ressource}) != 0;
  }
  std::vector<std::uint32_t> AnnulesPourAbsences;  // the courses handed to AnnulerCoursPourAbsences
  void AnnulerCoursPourAbsences(std::uint32_t cours) override { AnnulesPourAbsences.push_back(cours); }
  // The weeks of the cancellation (course, cause); empty when none.
  TypeDomaineHebdomadaire Domaine(std::uint32_t cours, std::int32_t cause);
  // The course's weeks less its cancellations.
  TypeDomaineHebdomadaire DomaineEffectif(std::uint32_t cours);

 private:
  void AvantChangement();
};

// Substitution courses as calls written down ("+cours@place/duree[weeks]", "-substitut[weeks]");
// those made are course numbers of their own, found again as identical parts.
class TFauxSubstitutsParSemaine : public ISubstitutsParSemaine {
 public:
  std::vector<std::string> Appels;
  std::vector<std::uint32_t> Sources;  // the source given to each CreerSubstitut
  bool EchouerCreation = false;
  struct TPartie {
    std::uint32_t Cours, Place, Duree;
    TypeDomaineHebdomadaire Semaines;
  };
  std::map<std::uint32_t, TPartie> Crees;
  std::uint32_t Prochain = 1000;
  TNetBase* Base = nullptr;
  // Written down as "*place[weeks] genre:resource ..." with the working course's resources.
  std::uint32_t CreerSubstitut(std::uint32_t coursTravail, std::uint32_t source, std::uint32_t place,
                               const TypeDomaineHebdomadaire& s) override;
  void DeposerSubstitut(std::uint32_t substitut, const TypeDomaineHebdomadaire& s) override;
  std::uint32_t CreerSubstitutPlace(std::uint32_t cours, const TypeDomaineHebdomadaire& s, std::uint32_t place,
                                    std::uint32_t duree) override;
  std::vector<std::uint32_t> SubstitutsIdentiques(std::uint32_t cours, const TypeDomaineHebdomadaire& s,
                                                  std::uint32_t place, std::uint32_t duree) override;
  std::vector<std::uint32_t> SubstitutsDansPlageCours(std::uint32_t, const TypeDomaineHebdomadaire&) override {
    return {};
  }
};

class BaseParSemaineEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override;
  void TearDown() override;
  TEmploiDuTempsParSemaine& Edt() { return TEmploiDuTempsParSemaine::Instance(contexte, 0); }
  // A placed course (normal unless said) at the place for the duration on the weeks.
  std::uint32_t CoursA(std::uint32_t place, std::uint32_t duree, const TypeDomaineHebdomadaire& semaines,
                       std::uint8_t statut = SC_EnseignementNormal, std::uint8_t etat = EC_Pose);

  TFausseGrilleParSemaine grille;
  TFaussesAbsencesParSemaine absences;
  TFauxSubstitutsParSemaine substituts;
  TAbonneEssaiParSemaine abonne;
  std::vector<std::uint32_t> tousLesCours;
};

}  // namespace brevanor::test
