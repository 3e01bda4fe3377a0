#pragma once
// What the course list's cells show of a course: its texts, its colour and its checks, read
// from the base by TSourceColonnesCoursBase; the STSWEB exportability check of a course is
// reached through its own interface (none: the course exportable, without problem).
#include <cstdint>
#include <functional>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;

// The STSWEB exportability check of a course: a kind (0 or 1 exportable, 2 not exportable,
// 3 refused) and the flags of the problems found.
struct IControleExportSTSWEB {
  virtual ~IControleExportSTSWEB() = default;
  virtual void ControlerCours(std::uint32_t cours, std::uint8_t& genre, std::uint32_t& drapeaux) {
    (void)cours;
    genre = 0;
    drapeaux = 0;
  }
};

// What the cells read of computations kept elsewhere (the engine's count of a course's possible
// places, the distribution of a complex course, the modality check of a co-teaching course,
// the group a course's service link names); none: no place counted, no text, every check
// passed.
struct IServicesColonnesCours {
  virtual ~IServicesColonnesCours() = default;
  virtual std::uint32_t NombrePlacesPossibles(std::uint32_t cours) {
    (void)cours;
    return 0;
  }
  virtual std::string TexteRepartition(std::uint32_t cours) {
    (void)cours;
    return {};
  }
  virtual bool RepartitionStandard(std::uint32_t cours) {
    (void)cours;
    return false;
  }
  virtual bool ModaliteIncorrecte(std::uint32_t cours) {
    (void)cours;
    return false;
  }
  virtual std::string TexteGroupeAGenerer(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    (void)cours;
    (void)semaines;
    return {};
  }
};

// The base's own answers: the engine's count of a course's possible places, a father's
// distribution text and whether that distribution is a standard one, the group a course's
// service link names when its single teacher's group name is the same; the modality check
// passes.
class TServicesColonnesCoursBase : public IServicesColonnesCours {
 public:
  explicit TServicesColonnesCoursBase(TNetBase* base) : Base(base) {}

  // The engine's count for the course, kept until the placements change it; 0 when the base
  // has no engine.
  std::uint32_t NombrePlacesPossibles(std::uint32_t cours) override;
  // A father's stored mode: "S", "A", "SQ", "AQ", else the translation of "FicCoursPersoAbrev";
  // empty for another course.
  std::string TexteRepartition(std::uint32_t cours) override;
  // A father distributed in one of the dialog's two standard modes (standard, standard by
  // fortnight).
  bool RepartitionStandard(std::uint32_t cours) override;
  std::string TexteGroupeAGenerer(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;

 private:
  TNetBase* Base;
};

struct TFrequenceCoursTexte {
  std::string Texte;
  bool Forcee = false;  // the fortnight is fixed by the course's week choice (underlined)
};

class ISourceColonnesCours {
 public:
  virtual ~ISourceColonnesCours() = default;
  // The weeks the texts are read for (the active period's weeks).
  virtual TypeDomaineHebdomadaire Semaines() = 0;
  virtual std::uint32_t PlacesSemaine() = 0;
  // The course is outside the active period; the active period is closed.
  virtual bool HorsPeriode(std::uint32_t cours) = 0;
  virtual bool PeriodeCloturee() = 0;
  virtual std::string TexteDuree(std::uint32_t cours) = 0;
  virtual std::string TexteJour(std::uint32_t cours) = 0;
  virtual std::string TexteHeure(std::uint32_t cours) = 0;
  virtual std::string NomCalendrier(std::uint32_t cours) = 0;
  virtual TFrequenceCoursTexte Frequence(std::uint32_t cours) = 0;
  virtual std::uint32_t NombrePlacesPossibles(std::uint32_t cours) = 0;
  virtual std::string TexteRepartition(std::uint32_t cours) = 0;
  virtual std::uint32_t CouleurMatiere(std::uint32_t cours) = 0;  // TColor
  virtual std::string TexteProfesseurs(std::uint32_t cours) = 0;
  virtual std::string TexteMatiere(std::uint32_t cours) = 0;
  virtual std::string TexteClasses(std::uint32_t cours) = 0;
  virtual std::string TexteEffectif(std::uint32_t cours) = 0;
  virtual std::string TexteGroupeAGenerer(std::uint32_t cours) = 0;
  virtual std::string TexteSalles(std::uint32_t cours) = 0;
  virtual std::string TexteSite(std::uint32_t cours) = 0;
  virtual std::string NomDiscipline(std::uint32_t cours) = 0;
  virtual std::string LibelleDiscipline(std::uint32_t cours) = 0;
  // The alternation: its text, or (numerique) the number computed from the weeks.
  virtual std::string TexteAlternance(std::uint32_t cours, bool& numerique) = 0;
  virtual std::string TexteModalite(std::uint32_t cours) = 0;
  virtual bool ModaliteIncorrecte(std::uint32_t cours) = 0;  // co-teaching with a failed modality check
  virtual std::string TextePonderation(std::uint32_t cours) = 0;
  // Whether a resource of the course has other weeks than the course; whether a child course
  // or a resource has another weighting (none known: not).
  virtual bool RessourceAutresSemaines(std::uint32_t cours) {
    (void)cours;
    return false;
  }
  virtual bool PonderationDifferente(std::uint32_t cours) {
    (void)cours;
    return false;
  }
  virtual std::uint16_t Indicateurs(std::uint32_t cours) = 0;
  virtual void ControleSTSWEB(std::uint32_t cours, std::uint8_t& genre, std::uint32_t& drapeaux) = 0;
  virtual bool RepartitionStandard(std::uint32_t cours) = 0;
  virtual std::string NomLibelle(std::uint32_t cours) = 0;
  virtual std::string TexteDateModification(std::uint32_t cours) = 0;
  virtual bool EstCoEnseignement(std::uint32_t cours) = 0;
  // The debug option that shows internal numbers.
  virtual bool AfficherNumeros() = 0;
};

// The cells' texts read from the base (the course table, its references and the active
// period); the STSWEB check and the other computations through the interfaces given (nil:
// none).
class TSourceColonnesCoursBase : public ISourceColonnesCours {
 public:
  explicit TSourceColonnesCoursBase(TNetBase* base, IControleExportSTSWEB* sts = nullptr,
                                    IServicesColonnesCours* services = nullptr)
      : Base(base), STS(sts != nullptr ? sts : &STSDefaut), Services(services), ServicesBase(base) {}
  TypeDomaineHebdomadaire Semaines() override;
  std::uint32_t PlacesSemaine() override;
  bool HorsPeriode(std::uint32_t cours) override;
  bool PeriodeCloturee() override;
  std::string TexteDuree(std::uint32_t cours) override;
  std::string TexteJour(std::uint32_t cours) override;
  std::string TexteHeure(std::uint32_t cours) override;
  std::string NomCalendrier(std::uint32_t cours) override;
  TFrequenceCoursTexte Frequence(std::uint32_t cours) override;
  std::uint32_t NombrePlacesPossibles(std::uint32_t cours) override;
  std::string TexteRepartition(std::uint32_t cours) override;
  std::uint32_t CouleurMatiere(std::uint32_t cours) override;
  std::string TexteProfesseurs(std::uint32_t cours) override;
  std::string TexteMatiere(std::uint32_t cours) override;
  std::string TexteClasses(std::uint32_t cours) override;
  std::string TexteEffectif(std::uint32_t cours) override;
  std::string TexteGroupeAGenerer(std::uint32_t cours) override;
  std::string TexteSalles(std::uint32_t cours) override;
  std::string TexteSite(std::uint32_t cours) override;
  std::string NomDiscipline(std::uint32_t cours) override;
  std::string LibelleDiscipline(std::uint32_t cours) override;
  std::string TexteAlternance(std::uint32_t cours, bool& numerique) override;
  std::string TexteModalite(std::uint32_t cours) override;
  bool ModaliteIncorrecte(std::uint32_t cours) override;
  std::string TextePonderation(std::uint32_t cours) override;
  bool RessourceAutresSemaines(std::uint32_t cours) override;
  bool PonderationDifferente(std::uint32_t cours) override;
  std::uint16_t Indicateurs(std::uint32_t cours) override;
  void ControleSTSWEB(std::uint32_t cours, std::uint8_t& genre, std::uint32_t& drapeaux) override;
  bool RepartitionStandard(std::uint32_t cours) override;
  std::string NomLibelle(std::uint32_t cours) override;
  std::string TexteDateModification(std::uint32_t cours) override;
  bool EstCoEnseignement(std::uint32_t cours) override;
  bool AfficherNumeros() override { return Numeros; }
  bool Numeros = false;
  // The clock the modification dates are read against (none: the platform's).
  std::function<double()> Maintenant;

 private:
  IServicesColonnesCours& Servir() { return Services != nullptr ? *Services : ServicesBase; }

  TNetBase* Base;
  IControleExportSTSWEB* STS;
  IServicesColonnesCours* Services;  // nil: the base's own answers
  IControleExportSTSWEB STSDefaut;
  TServicesColonnesCoursBase ServicesBase;
};

}  // namespace brevanor
