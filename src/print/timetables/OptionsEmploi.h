#pragma once
// The options of the printed timetables: one grid for the chosen weeks or one per period, the
// grids on a page, what the grid titles add, the footer and title information, the name
// formats of the teachers and of the teaching-team members, and the variants of the
// study-hall, council and unavailability prints. Read from bags key by key, each value
// bounded; written whole.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "print/timetables/ConseilsImp.h"
#include "print/timetables/OptionsGrilleProgramme.h"
#include "print/timetables/RessourcesGrille.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;

// Bits of ContenuTitre: the period's name, the dates of the period.
enum TypeContenuTitreEmploi : std::uint8_t { impTitreRessource = 0, impTitreNomPeriode, impTitreDatesPeriode };
inline constexpr std::uint8_t ContenuTitreConnu = 0x07;
// Bits of ComplementTitre.
enum TypeComplementTitreEmploi : std::uint8_t {
  impComplementPrenom = 0,
  impComplementCivilite,
  impComplementCapacite,
  impComplementDiscipline,
};
inline constexpr std::uint8_t ComplementTitreConnu = 0x0F;
// Bits of InfosComplementaires.Infos (two bytes).
enum TypeInfoComplementaireEmploi : std::uint8_t {
  impInfoProfPrincipalDe = 0,
  impInfoDureeService,
  impInfoAHE,
  impInfoHSA,
  impInfoProfsPrincipaux,
  impInfoInfos,
  impInfoComposantesGroupes,
  impInfoEffectifComposantes,
  impInfoEquipePedagogique,
  impInfoEquipeSelonCoursAffiches,
  impInfoMatiereEnseignee,
  impInfoHeuresEnseignees,
};
inline constexpr std::uint16_t BitInfo(std::uint8_t info) { return static_cast<std::uint16_t>(1u << info); }
inline constexpr std::uint16_t InfosComplementairesConnues = 0x0FFF;
// Bits of the two name-format sets.
enum TypeFormatNomImp : std::uint8_t {
  impNomAbreviation = 0,
  impNomCivilite,
  impNomNom,
  impNomPrenom,
  impNomInitialePrenom,
};
inline constexpr std::uint8_t FormatNomConnu = 0x1F;
inline constexpr std::uint8_t SubstitutionFichiersConnue = 0x03;

// The teacher name format (of TAccesProfesseurs::GetNomFormate) of a name-format set:
// civility + first name + initial 6; civility + first name 5; civility alone 7; first name +
// initial 3; first name 2; neither 0.
std::int32_t FormatNomProfesseurImp(std::uint8_t formatNom);
// The teacher's name in the set: with its abbreviation bit and a non-blank abbreviation, the
// abbreviation; otherwise the name in the set's format (empty for a missing teacher).
std::string NomProfesseurImp(TNetBase* base, std::uint32_t professeur, std::uint8_t formatNom);

// The footer and title information of a timetable print.
struct TInfosComplementairesEmploi {
  std::uint16_t Infos = 0;
  std::uint8_t FormatNomProf = BitImp(impNomCivilite) | BitImp(impNomNom);
  std::uint8_t FormatNomEqPed = BitImp(impNomCivilite) | BitImp(impNomNom);

  bool Avec(TypeInfoComplementaireEmploi info) const { return (Infos & BitInfo(info)) != 0; }
};

class TOptionsImprimableEmploi : public TOptionsImprimableGrilleZOK, public IDispositionGrillesEmploi {
  BV_CLASSE(TOptionsImprimableEmploi)

 public:
  explicit TOptionsImprimableEmploi(const TReglagesGrilleEcole& reglages = {});

  // 0: one grid for the chosen period or weeks; 1: one grid per period of the calendar.
  std::int32_t GrilleAImprimer = 0;
  std::int32_t NombreGrilleXOption = 1, NombreGrilleYOption = 1;  // 1 to 8
  std::uint8_t ContenuTitre = BitImp(impTitreRessource) | BitImp(impTitreNomPeriode);
  std::uint8_t ComplementTitre = BitImp(impComplementCivilite);
  TInfosComplementairesEmploi InfosComplementaires;
  bool ImprimerEmploisModifies = false;
  bool ParSemaine = false;          // not kept
  bool SemainesEnTranches = false;  // not kept
  bool AvecCoursAnnules = false;
  bool PublicationHTML = false;  // not kept
  std::uint8_t SubstitutionFichiers = 0;

  bool EstAnnuel() const { return GrilleAImprimer == 0; }
  std::int32_t NombreGrilleX() const override { return NombreGrilleXOption; }
  std::int32_t NombreGrilleY() const override { return NombreGrilleYOption; }
  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

// ---- Study halls

// The settings of the study-hall computation as the study-hall print dialog gives them: the
// course kinds counted as study hall (1 courses not replaced, 2 courses marked study hall, 4
// places without a course), the ranges left out (1 starts and ends of days, 2 unavailable
// ranges, 4 the half-board range), the class names shown, the students' regimes ticked.
struct TParametresPermanences {
  std::uint8_t TypesCours = 0;
  std::uint8_t PlagesExclues = 0;
  bool AvecNomsClasses = false;
  std::vector<std::uint32_t> Regimes;
};

// The study-hall slot at a place of the week: its figure, its second figure or text, its
// length in places and its (kind, number) elements.
struct TCreneauPermanence {
  std::int32_t Chiffre = 0;
  std::string SecondChiffre;
  std::uint32_t Longueur = 0;
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Elements;
};

// A study-hall computation over all weeks or over one week.
class ICalculPermanences {
 public:
  virtual ~ICalculPermanences() = default;
  virtual void Calculer(const TParametresPermanences& parametres) = 0;
  // The slot at the place; false when there is none (or the place lies in a free half-day).
  virtual bool Creneau(std::uint32_t place, TCreneauPermanence& creneau) const = 0;
};

// What makes the study-hall computations: the daily-management windows' logic in the program,
// fakes in tests.
class IFabriquePermanences {
 public:
  virtual ~IFabriquePermanences() = default;
  virtual std::unique_ptr<ICalculPermanences> CreerToutesSemaines() = 0;
  virtual std::unique_ptr<ICalculPermanences> CreerSemaine(std::int32_t semaine,
                                                           const std::vector<std::uint32_t>& selectionCours) = 0;
};

// The maker of a base's study-hall computations, installed per base by the daily-life layer
// (none: nil, and no computation is made).
void InstallerFabriquePermanences(TContexteApplication& contexte, std::int32_t numeroBase,
                                  std::shared_ptr<IFabriquePermanences> fabrique);
IFabriquePermanences* FabriquePermanences(TContexteApplication& contexte, std::int32_t numeroBase);

class TOptionsImprimablePermanence : public TOptionsImprimableEmploi {
  BV_CLASSE(TOptionsImprimablePermanence)

 public:
  // The factory is not owned; without one no computation is made.
  explicit TOptionsImprimablePermanence(const TReglagesGrilleEcole& reglages = {},
                                        IFabriquePermanences* fabrique = nullptr)
      : TOptionsImprimableEmploi(reglages), fabrique_(fabrique) {}

  bool AvecEleves = false;  // not kept

  // The previous computation freed, a new one over all weeks made and run; false (and no
  // computation) without a factory.
  bool CalculerPermanences(const TParametresPermanences& parametres);
  // The same over the one week with the course selection.
  bool CalculerPermanencesSemaine(std::int32_t semaine, const TParametresPermanences& parametres,
                                  const std::vector<std::uint32_t>& selectionCours);
  const ICalculPermanences* Permanences() const { return calcul_.get(); }

 private:
  IFabriquePermanences* fabrique_;
  std::unique_ptr<ICalculPermanences> calcul_;
};

// ---- Councils and unavailabilities

class TOptionsImprimableConseils : public TOptionsImprimableEmploi {
  BV_CLASSE(TOptionsImprimableConseils)

 public:
  explicit TOptionsImprimableConseils(const TReglagesGrilleEcole& reglages = {});

  // 1 to 999; 0 when the days are made as large as the page allows: one grid over the printed
  // range, its shown days sharing the grid's width.
  std::int32_t NombreJoursParGrille = 10;
  std::string LegendeDate;  // the dictionary's legend by default
  bool OptimiserJoursSurPage = false;
  // Not kept: the session printed (not owned) and the council window's participant list.
  const ISessionConseilsImp* Session = nullptr;
  std::vector<TParticipantListeConseil> Participants;

  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

class TOptionsImprimableIndisponibilites : public TOptionsImprimableEmploi {
  BV_CLASSE(TOptionsImprimableIndisponibilites)

 public:
  using TOptionsImprimableEmploi::TOptionsImprimableEmploi;

  bool AvecProfesseursLibres = false;

  void Echanger(TProprietes& sac, TSensEchange sens) override;
};

}  // namespace brevanor
