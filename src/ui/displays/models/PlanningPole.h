#pragma once
// The subject-pole planning without a widget: the pole's teachers as rows in the teacher
// table's name order over a range of days (the chosen-resources layout of
// DispositionRessourcesChoisies.h), the "+/-" button's state, the day configuration's rules, and
// the teacher choice written in one base transaction. The pole records and their orders belong
// to the forecast model; the window reaches them through IPolesDisciplinaires, which the
// application installs over them.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/displays/models/DispositionRessourcesChoisies.h"

namespace brevanor {

class TNetBase;
struct TJoursPlanning;

// The forecast model's pole services the displays use. Each order answers false with its
// refusal's text when it is refused; the base's consultation mode refuses them on the order path.
class IPolesDisciplinaires {
 public:
  virtual ~IPolesDisciplinaires() = default;
  // The pole selected in the poles list (0: none).
  virtual std::uint32_t PoleCourant() = 0;
  virtual std::string NomPole(std::uint32_t pole) = 0;
  // The teachers related to the pole, and its coordinator (0: none).
  virtual std::vector<std::uint32_t> ProfesseursPole(std::uint32_t pole) = 0;
  virtual std::uint32_t CoordinateurPole(std::uint32_t pole) = 0;
  // Every teacher relation of the pole deleted (one order); a relation created for the teacher
  // (one order); the coordinator changed (0: none).
  virtual bool SupprimerProfesseursPole(std::uint32_t pole, std::string& refus) = 0;
  virtual bool AjouterProfesseurPole(std::uint32_t pole, std::uint32_t professeur, std::string& refus) = 0;
  virtual bool ModifierCoordinateurPole(std::uint32_t pole, std::uint32_t coordinateur, std::string& refus) = 0;
};

// A teacher of the pole and his position in the teacher table's name order.
struct TProfesseurPole {
  std::uint32_t Rang = 0;
  std::uint32_t Professeur = 0;
  friend bool operator==(const TProfesseurPole&, const TProfesseurPole&) = default;
};

// The teachers in name order (their position in the teacher table's name index).
std::vector<TProfesseurPole> ProfesseursPoleTries(TNetBase* base, const std::vector<std::uint32_t>& professeurs);

// What the window shows for the current pole.
struct TEtatPlanningPole {
  std::uint32_t Pole = 0;
  // "+/-": visible and enabled with a current pole outside consultation mode.
  bool BoutonProfesseur = false;
  std::vector<TProfesseurPole> Professeurs;
  TDispositionRessourcesChoisies Disposition;
};
TEtatPlanningPole EtatPlanningPole(TNetBase* base, IPolesDisciplinaires& poles, const TJoursRessourcesChoisies& jours,
                                   int hauteurGrille, bool consultation);

// The configuration dialog's combos: choosing a first day after the last moves the last to it;
// choosing a last day before the first moves the first to it.
void PremierJourPoleChange(int& premier, int& dernier);
void DernierJourPoleChange(int& premier, int& dernier);
// The dialog's three item indices stored when any changed (the day count is the index + 1);
// true when stored.
bool StockerJoursPole(TJoursPlanning& jours, int premier, int dernier, int indiceNombre);

// The teacher choice accepted: the pole's relations deleted, one created per chosen teacher and
// the coordinator cleared when he is no more among them, all in one base transaction. A refusal
// rolls the pole back as it was and is answered in `refus`.
struct TResultatChoixPole {
  bool Ecrit = false;
  bool CoordinateurRetire = false;
  std::string Refus;
};
TResultatChoixPole AppliquerChoixProfesseursPole(TNetBase* base, IPolesDisciplinaires& poles, std::uint32_t pole,
                                                 const std::vector<std::uint32_t>& choisis);

}  // namespace brevanor
