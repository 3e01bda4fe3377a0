#pragma once
// Fakes shared by the tests of the calculation window models: the application's common
// services recording what they are asked, and a script of answers in the context's message
// hook recording the questions.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/models/OutilsModelesCalcul.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::essai {

// Journal: one letter a call ("S"/"R" tasks suspended/resumed, "L"/"T" batch opened/closed,
// "M" modified, "A" displays refreshed, "F" card hidden, "X" substitutes deleted, "D" moved
// marks cleared, "E" exclusive use asked).
template <class Base>
class TApplicationModeleEssai : public Base {
 public:
  bool BaseEnLectureSeule() override { return LectureSeule; }
  bool DemandeExclusivite(const std::string& cle) override {
    Journal += "E";
    CleExclusivite = cle;
    return Exclusivite;
  }
  void SuspendreTachesAutomatiques(bool s) override { Journal += s ? "S" : "R"; }
  void DebuterLotPublication() override { Journal += "L"; }
  void TerminerLotPublication() override { Journal += "T"; }
  void SignalerModification() override { Journal += "M"; }
  void ActualiserAffichages() override { Journal += "A"; }
  void MasquerFicheCours() override { Journal += "F"; }
  bool PeriodeAnneeComplete() override { return AnneeComplete; }
  bool PeriodeSurToutesLesSemaines() override { return AnneeComplete; }
  std::string NomPeriode() override { return "Trimestre 2"; }
  bool ExisteSubstituts() override { return Substituts; }
  void SupprimerSubstituts() override {
    Journal += "X";
    Substituts = false;
  }
  void EffacerDrapeauxDeplacement() override { Journal += "D"; }

  bool LectureSeule = false, Exclusivite = true, AnneeComplete = true, Substituts = false;
  std::string Journal, CleExclusivite;
};

// The questions asked through the context's hook, answered from a script (then No).
struct TReponsesModeleEssai {
  explicit TReponsesModeleEssai(TContexteApplication& contexte) {
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t boutons,
                                                       const std::string&) {
      Questions.push_back(texte);
      Boutons.push_back(boutons);
      if (Script.empty()) return ReponseModeleNon;
      const std::int32_t r = Script.front();
      Script.pop_front();
      return r;
    };
  }
  std::deque<std::int32_t> Script;
  std::vector<std::string> Questions;
  std::vector<std::uint8_t> Boutons;
};

}  // namespace brevanor::essai
