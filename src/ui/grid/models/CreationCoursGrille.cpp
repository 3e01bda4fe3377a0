/*
 * Turns the state of a press, a drawn run or a typed subject label into plain answers: a refusal
 * with a hint key, a fortnight number, an occupation key, a label with its code. The functions
 * share no state and need no call order; they read their arguments and return a value. The hint
 * keys are returned as strings, so nothing is displayed or translated here.
 */
#include "ui/grid/models/CreationCoursGrille.h"

#include "platform/Texte.h"

namespace brevanor {

namespace {
constexpr std::size_t creationLongueurLibelle = 30, creationLongueurCode = 6;

// Upper case of one Windows-1252 character (the accented lower-case letters too).
char creationMajuscule(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  // In this range the upper-case letter lies 32 below, so 0xE9 becomes 0xC9. 0xF7 is the division
  // sign and 0xFF has its capital elsewhere, so both stay as they are.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  return c;
}
}  // namespace

TRefusAppuiCreation RefusAppuiCreation(const TEtatAppuiCreation& etat) {
  TRefusAppuiCreation r;
  // A filled cell in an open period can be refused only for a group without components; the other
  // flags are then ignored.
  if (etat.CelluleRenseignee && !etat.PeriodeActiveCloturee) {
    if (etat.GroupeSansComposante) {
      r.Refuse = true;
      r.Cle = "WinCreationBlocManuelleGroupeSansComposante";
    }
    return r;
  }
  r.Refuse = true;
  // The first match wins: a closed period hides every other reason, even on a filled cell.
  if (etat.PeriodeActiveCloturee) {
    r.Cle = "WinCreationBlocManuellePeriodeActiveCloturee";
  } else if ((etat.SansRessource || etat.PlanningHebdomadaire) && etat.OngletEleves) {
    r.Cle = "WinCreationBlocManuelleEleveNonSupporte";
    r.AvecEntete = false;
  } else if (!etat.SansRessource && !etat.PlanningHebdomadaire) {
    // a strip the gesture does not serve (a student's): refused without a reason
  } else if (etat.JourFerie) {
    r.Cle = "WinCreationBlocManuelleJourFerie";
  } else {
    r.Cle = etat.GrillePrincipale ? "WinCreationBlocManuelleSelectionRessource"
                                  : "WinCreationBlocManuelleAucuneRessourceDansGrille";
  }
  return r;
}

std::uint8_t QuinzaineCreation(std::uint8_t cote, const TypeDomaineHebdomadaire& semaines,
                               const TypeDomaineHebdomadaire& premiereQuinzaine,
                               const TypeDomaineHebdomadaire& secondeQuinzaine) {
  // An intersection equal to the weeks means they all lie in that fortnight. Empty weeks would
  // pass both tests, so they are excluded and the side decides.
  if (!semaines.EstVide() && ((semaines & premiereQuinzaine) == semaines || (semaines & secondeQuinzaine) == semaines))
    return 2;
  switch (cote) {
    case 1: return 0;
    case 2: return 1;
    default: return 2;
  }
}

std::string CleRefusOccupationCreation(std::uint8_t genre, const TypeDiagnostics& causes, bool sallePlusieursCours) {
  const bool absence = causes.Contient(DiagAbsenceRessource);
  switch (genre) {
    case 0: return "WinCreationBlocManuelleProfAbsent";
    case 1: return "WinCreationBlocManuelleComposanteOccupee";
    case 2: return absence ? "WinCreationBlocManuelleClasseAbsente" : "WinCreationBlocManuellePartieOccupee";
    case 3:
      return absence ? "WinCreationBlocManuellePartieOuClasseAbsente"
                     : "WinCreationBlocManuelleClasseOuPartieLieeOccupee";
    case 4:
      return sallePlusieursCours ? "WinCreationBlocManuelleLimiteGroupeDeSalle"
                                 : "WinCreationBlocManuellePbGroupeDeSalle";
    default: return "WinCreationBlocManuelleProblemeOccupation";
  }
}

TLibelleMatiereCreation LibelleMatiereCreation(const std::string& libelle) {
  std::string ansi = platform::VersAnsi(libelle);
  // The cut is made on the single-byte text, so 30 bytes are 30 characters and no accented letter
  // is split.
  if (ansi.size() > creationLongueurLibelle) ansi.resize(creationLongueurLibelle);
  std::string code = ansi.substr(0, creationLongueurCode);
  for (char& c : code) c = creationMajuscule(c);
  return {platform::DepuisAnsi(ansi), platform::DepuisAnsi(code)};
}

}  // namespace brevanor
