#pragma once
// What the models of the calculation windows share: the services they ask of the application
// and of its current base, their questions through the context's message hook, the guard that
// suspends the automatic tasks (and holds a notification batch) for the time of a run, the
// counts of courses by placement state and the gauges they show.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/search/PiloteCalcul.h"

namespace brevanor {

class TContexteApplication;

// The application and its current base, as a calculation window uses them.
class IApplicationCalcul {
 public:
  virtual ~IApplicationCalcul() = default;
  virtual bool BaseEnLectureSeule() = 0;
  // Exclusive use of the base, asked with a message key (empty: none); false when refused.
  virtual bool DemandeExclusivite(const std::string& cle) = 0;
  // The automatic save, archive and backup tasks stop (true) or go on again (false).
  virtual void SuspendreTachesAutomatiques(bool suspendre) = 0;
  // A batch of notifications of the base's publisher.
  virtual void DebuterLotPublication() = 0;
  virtual void TerminerLotPublication() = 0;
  // The base counts as modified (its work session is opened).
  virtual void SignalerModification() = 0;
  virtual void ActualiserAffichages() = 0;
  virtual void MasquerFicheCours() = 0;
  // The active period: the whole year; its weeks are all 52 weeks; its name.
  virtual bool PeriodeAnneeComplete() = 0;
  virtual bool PeriodeSurToutesLesSemaines() = 0;
  virtual std::string NomPeriode() = 0;
  // The substitution courses (week-by-week arrangements) on the active period's weeks.
  virtual bool ExisteSubstituts() = 0;
  virtual void SupprimerSubstituts() = 0;
  // The moved-course mark of every course is cleared.
  virtual void EffacerDrapeauxDeplacement() = 0;
};

// The answers of the message hook and the buttons and kind of a question.
inline constexpr std::int32_t ReponseModeleOui = 6, ReponseModeleNon = 7, ReponseModeleAnnuler = 2;
inline constexpr std::uint8_t BoutonsModeleOuiNon = 1 | 2, BoutonsModeleOuiNonAnnuler = 1 | 2 | 4;

// The translation of a key.
std::string TexteModele(std::string_view cle);
// Asks the question of that key (with a detail line when one is given) through the
// context's message hook; its answer.
std::int32_t QuestionModele(TContexteApplication& contexte, std::string_view cle, std::uint8_t boutons,
                            const std::string& detail = {});

// A caption the form gets when it is created: the control's name, the key of its text and the
// blanks around that text.
struct TLibelleModele {
  std::string_view Controle, Cle, Avant = {}, Apres = {};
};
using TLibellesModele = std::map<std::string, std::string, std::less<>>;
// The captions translated, by control name.
TLibellesModele TraduireLibelles(std::span<const TLibelleModele> libelles);

// A run may start: false, with a message, when the base is open read-only.
bool LancementAutorise(TContexteApplication& contexte, IApplicationCalcul& application);
// Before a run: when substitution courses exist on the active period, asks the question of
// that key; false when the user keeps them. supprimer tells whether they are to go.
bool AccepterSuppressionSubstituts(TContexteApplication& contexte, IApplicationCalcul& application,
                                   std::string_view cle, bool& supprimer);
// The question of that key on deleting the substitution courses (the active period named when
// it is not the whole year); true on Yes.
bool DemanderSuppressionSubstituts(TContexteApplication& contexte, IApplicationCalcul& application,
                                   std::string_view cle);

// Suspends the automatic tasks, and with the flag opens a notification batch, for the time of
// a scope: both are undone on every way out, an exception included.
class TGardeTachesCalcul {
 public:
  TGardeTachesCalcul(IApplicationCalcul& application, bool avecLot);
  ~TGardeTachesCalcul();
  TGardeTachesCalcul(const TGardeTachesCalcul&) = delete;
  TGardeTachesCalcul& operator=(const TGardeTachesCalcul&) = delete;

 private:
  IApplicationCalcul& Application;
  bool AvecLot;
};

// A gauge: minimum, maximum and value.
struct TJaugeModele {
  std::int64_t Minimum = 0, Maximum = 1, Valeur = 0;
  // Maximum the total, minimum 0, value the total minus what remains (0 when more remains).
  void Regler(std::uint32_t total, std::uint32_t reste);
  void Vider() { *this = {}; }
};

// The courses (or councils) by placement state 0 to 4 (failed, imposed, always placed,
// placed, not placed), of the extraction and of all: the driver's counters.
using TComptesEtats = TCompteursEtatsCours;

// The counters a calculation window shows, extracted and of all.
struct TCompteursModele {
  std::uint32_t EchecsExt = 0, EchecsTot = 0, VerrousExt = 0, VerrousTot = 0;
  std::uint32_t PosesExt = 0, PosesTot = 0, ResteExt = 0, ResteTot = 0;
  bool operator==(const TCompteursModele&) const = default;
};
// Failed state 0, locked states 1 and 2, placed state 3, left state 4.
TCompteursModele CompteursDesEtats(const TComptesEtats& comptes);

// The automatic save task as the calculation windows describe it.
struct TSauvegardeAuto {
  bool EnUsage = false;  // the application has a save task and uses it
  bool AvecPeriode = false;
  std::string TextePeriode;
};

// "Une sauvegarde automatique de la base sera faite toutes les " and the period, or "Sauvegarde
// automatique désactivée"; nothing when the application has no save task.
std::string DecrireSauvegardeAuto(const TSauvegardeAuto& sauvegarde);

}  // namespace brevanor
