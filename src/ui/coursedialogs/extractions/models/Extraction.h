#pragma once
// The extraction of elements by criteria, for any kind of element: the loop that walks the
// elements, keeps those that may be considered and sets their extraction mark by the action
// (replace the extraction, add to it, remove from it), and the match of an element against the
// named number criteria, the states, the resources and the painted places, each of which a kind
// answers for its own elements.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

class TExtraction;

// A named criterion over a number: when active, its test (of the extraction and the value)
// must hold for the current element.
using TTestCritere = bool (*)(TExtraction& proprietaire, std::int32_t valeur);
struct TCritereCardinal {
  std::string Nom;
  std::uint8_t Actif = 0;
  std::int32_t Valeur = 0;
  TTestCritere Test = nullptr;
  TExtraction* Proprietaire = nullptr;
};

// The action of a run.
enum : std::uint8_t { ActionExtraire = 0, ActionAjouter = 1, ActionEnlever = 2 };

class TExtraction {
 public:
  TExtraction() = default;
  TExtraction(const TExtraction&) = delete;
  TExtraction& operator=(const TExtraction&) = delete;
  virtual ~TExtraction() = default;

  // Adds a criterion, inactive with the value 0; false when one of that name stands already
  // or the test is missing.
  bool AjouterCritere(std::string_view nom, TTestCritere test, TExtraction* proprietaire);
  // Change the criterion of that name; nothing when the name is unknown.
  void ActiverCritere(std::string_view nom, bool actif);
  void ValeurCritere(std::string_view nom, std::int32_t valeur);
  const TCritereCardinal* Critere(std::string_view nom) const;

  void SetAction(std::uint8_t action) { Action = action; }
  void SetLimiteAuxExtraits(bool limite) { LimiteAuxExtraits = limite; }
  void SetToutesLesRessources(bool toutes) { ToutesLesRessources = toutes; }
  void SetAvecEtats(bool avec) { AvecEtats = avec; }
  void SetEtats(std::uint8_t etats) { Etats = etats; }
  void SetOptionPlaces(std::uint8_t option) { OptionPlaces = option; }
  std::uint8_t GetAction() const { return Action; }
  bool GetLimiteAuxExtraits() const { return LimiteAuxExtraits; }
  bool GetToutesLesRessources() const { return ToutesLesRessources; }
  bool GetAvecEtats() const { return AvecEtats; }
  std::uint8_t GetEtats() const { return Etats; }
  bool GetPlacesPeintes() const { return PlacesPeintes; }

  // Runs the extraction over every element.
  void Executer();

 protected:
  // The walk: the first element (false when none), the next one; the current element's mark,
  // whether it may be considered, and the writing of its mark.
  virtual bool AllerAuPremier() = 0;
  virtual bool AllerAuSuivant() = 0;
  virtual bool EstExtrait() = 0;
  virtual bool EstCandidat() = 0;
  virtual void Marquer(bool marque) = 0;
  // Sub-elements: whether the element has some, and the visit of each (made current in turn)
  // until the routine answers true, which is then the answer.
  virtual bool AvecSousElements() { return false; }
  virtual bool PourChaqueSousElement(bool (*routine)(TExtraction&)) {
    (void)routine;
    return false;
  }
  // Whether places are painted (computed when the run starts).
  virtual bool AvecPlacesPeintes() { return false; }
  // The match of the current element.
  virtual bool Satisfait();
  virtual bool SatisfaitEtats(std::uint8_t etats) {
    (void)etats;
    return true;
  }
  virtual bool SatisfaitRessources(bool toutes) {
    (void)toutes;
    return true;
  }
  virtual bool SatisfaitPlaces() { return true; }

 private:
  TCritereCardinal* CritereModifiable(std::string_view nom);
  std::uint8_t Action = ActionExtraire;
  bool LimiteAuxExtraits = false;
  std::vector<TCritereCardinal> Criteres;  // in the order they were added
  bool AvecEtats = false;
  std::uint8_t Etats = 0;  // bit N: state N is wanted
  bool ToutesLesRessources = true;
  bool PlacesPeintes = false;
  std::uint8_t OptionPlaces = 0;  // kept; no kind reads it yet
};

}  // namespace brevanor
