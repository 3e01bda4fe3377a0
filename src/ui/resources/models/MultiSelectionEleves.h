#pragma once
// The fields the identity sheets edit for several selected students at once: the analysis of
// the selection (who has the SMS consent, repeats the year, is of each sex, belongs to the
// transport; which of twelve fields are not the same for all) and the writing of a field for
// the selection. Built for one school-year index (each student record holds one schooling
// record per year); `Analyser` runs again whenever the selection or the year shown changes,
// before the boxes are set from it. Qt-free: the sheet sets its controls from the states.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace brevanor {

class TArrayOfNumero;
class TNetBase;
class TResultatParCode;

// The fields whose difference is marked, in the order of the marks.
enum : std::uint8_t {
  DiffVilleNaissance = 0,
  DiffPaysNationalite,
  DiffFormation,
  DiffRegime,
  DiffRegimeSortie,
  DiffStatut,
  DiffTexteClasse,
  DiffDateDebut,
  DiffDateFin,
  DiffProvenance,
  DiffDateSortieEtablissement,
  DiffMotifSortie,
  NombreDifferencesEleves
};

// A three-state check box: whether the grey state is allowed, and the state (0 not ticked,
// 1 ticked, 2 grey).
struct TEtatCaseMultiSelection {
  bool GrisAutorise = false;
  std::uint8_t Etat = 0;
  friend bool operator==(const TEtatCaseMultiSelection&, const TEtatCaseMultiSelection&) = default;
};
inline constexpr std::uint8_t CaseNonCochee = 0, CaseCochee = 1, CaseGrisee = 2;

class THandleMultiSelIdentEleve {
 public:
  THandleMultiSelIdentEleve(TNetBase* base, std::uint8_t annee) : Base(base), Annee(annee) {}

  // Empties every array and mark, then reads the selected students (the first one gives the
  // reference values).
  void Analyser(const std::vector<std::uint32_t>& selection);

  TEtatCaseMultiSelection EtatSMS() const { return Etat(SMS); }
  TEtatCaseMultiSelection EtatRedoublant() const { return Etat(Redoublant); }
  TEtatCaseMultiSelection EtatTransport() const { return Etat(Transport); }
  // Bit 1: no student of sex 1; bit 0: none of sex 0 (0 mixed, 1 all of sex 1, 2 all of sex 0).
  std::uint8_t EtatSexe() const;
  std::size_t NombreRedoublants() const { return Redoublant[1].size(); }

  // Choice 0: every student to no (sex: back to the analysis), 1: every one to yes (sex: 1),
  // 2: each its own value of the analysis (sex: 0). One array order per array, both in one
  // base transaction: a refusal rolls the whole choice back and is handed to SurRefus. The
  // students without telephone never get the SMS consent: after choice 1 their number is told
  // ("%0:d élève(s) n'ont pas de téléphone"). True when every order was accepted.
  [[nodiscard]] bool AppliquerSMS(std::int32_t choix);
  [[nodiscard]] bool AppliquerRedoublant(std::int32_t choix);
  [[nodiscard]] bool AppliquerTransport(std::int32_t choix);
  [[nodiscard]] bool AppliquerSexe(std::int32_t choix);
  // Told the refusal of a choice (its result, freed afterwards; nil for a failed commit).
  std::function<void(TResultatParCode* refus)> SurRefus;

  // Index 0: without (not repeating, sex 0, not a member), 1: with.
  std::array<std::vector<std::uint32_t>, 2> SMS, Redoublant, Sexe, Transport;
  // The students without SMS consent and without telephone.
  std::vector<std::uint32_t> SansTelephone;
  // Set when the selected students do not all have the same value.
  std::array<std::uint8_t, NombreDifferencesEleves> Differences{};

 private:
  static TEtatCaseMultiSelection Etat(const std::array<std::vector<std::uint32_t>, 2>& paire);
  // The order of one boolean value over the students, after the choice: true when accepted
  // (nothing to do for none), the refusal told.
  using TOrdreTableau = std::function<bool(const std::vector<std::uint32_t>& eleves, bool valeur)>;
  // The values given to the without- and with-array: choice 0 both false, 1 both true, 2 each
  // its own; both orders in one base transaction.
  bool Appliquer(const std::vector<std::uint32_t>& sans, const std::vector<std::uint32_t>& avec, std::int32_t choix,
                 const TOrdreTableau& ordre);
  bool Ordre(const std::vector<std::uint32_t>& eleves,
             const std::function<bool(TArrayOfNumero*, TResultatParCode**)>& ordre);

  TNetBase* Base;
  std::uint8_t Annee;
};

}  // namespace brevanor
