#pragma once
// The meeting placement preferences page without a window: three preferences of the user's
// session for placing meetings by hand (kept in the shell's display preferences of the base,
// the user's settings record) and the compaction of the meetings of teachers and of parents
// (set setting 3 of the current base, one setting order a click). In consultation nothing is
// written.
#include <cstdint>

namespace brevanor {

class TContexteApplication;

// The session's three preferences for placing meetings by hand, at their session start.
struct TPreferencesRencontres {
  bool NePasDepositionnerVerrouillees = false;
  bool DeplacerVerrouillees = true;
  std::uint8_t EtatPoseesALaMain = 3;  // 1 locked in place, 3 not
  bool operator==(const TPreferencesRencontres&) const = default;
};
// Where the session keeps them (the shell's display preferences in the program).
class ISessionRencontres {
 public:
  virtual ~ISessionRencontres() = default;
  virtual TPreferencesRencontres Lire() = 0;
  virtual void Ecrire(const TPreferencesRencontres& preferences) = 0;
};

class TPagePreferencesRencontre {
 public:
  // The compaction bits of set setting 3.
  static constexpr std::uint8_t CompacterProfesseurs = 1, CompacterParents = 2;
  // EtatRencontresPoseesALaMain: locked in place, or not.
  static constexpr std::uint8_t EtatVerrouille = 1, EtatLibre = 3;

  // Nothing is owned; `session` may be nil (the session's boxes then show their session start
  // values and change nothing).
  TPagePreferencesRencontre(TContexteApplication& contexte, ISessionRencontres* session, bool consultation);

  // The values read again.
  void Actualiser();

  bool Verrouillage = false;      // NePasDepositionnerRencontresVerrouillees
  bool Deplacement = true;        // DeplacerRencontresVerrouillees
  bool DeplacementActif = false;  // the box of the move enabled
  bool EtatImpose = false;        // EtatRencontresPoseesALaMain is 1
  bool CompacterPourProfesseurs = false, CompacterPourParents = false;
  const bool Consultation;

  // ---- Actions; each answers whether a value changed.
  bool CocherVerrouillage(bool coche);
  bool CocherDeplacement(bool coche);
  bool CocherEtatImpose(bool coche);
  // The compaction bit included when ticked, excluded otherwise (one order).
  bool CocherCompaction(std::uint8_t bit, bool coche);

 private:
  TContexteApplication& Contexte;
  // The preferences changed by `changer`, kept when they differ; whether they did.
  bool Changer(void (*changer)(TPreferencesRencontres&, bool), bool valeur);
  ISessionRencontres* Session;
};

}  // namespace brevanor
