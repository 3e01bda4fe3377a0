/*
 * Helpers shared by the calculation models: translated captions and questions, checks that can
 * refuse a launch, and raw counts turned into what a window shows. A guard object keeps the
 * automatic tasks suspended for as long as it lives, with a publication batch around the work if
 * asked.
 */
#include "engine/models/OutilsModelesCalcul.h"

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_SolveurSauvegardeToutesLes{
    "FicSolut_RS_SauvegardeToutesLes", "Une sauvegarde automatique de la base sera faite toutes les "};
constexpr TChaineDeRessource RS_SolveurSauvegardeDesactivee{"FicSolut_RS_SauvegardeDesactivee",
                                                            "Sauvegarde automatique désactivée"};
// The kit's confirmation kind of message box.
constexpr std::uint8_t outilsModelesGenreQuestion = 1;
}  // namespace

std::string TexteModele(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

std::int32_t QuestionModele(TContexteApplication& contexte, std::string_view cle, std::uint8_t boutons,
                            const std::string& detail) {
  std::string texte = TexteModele(cle);
  // The detail goes on a line of its own; an empty one adds no line break.
  if (!detail.empty()) texte += "\r\n" + detail;
  return AfficherMessageDonnees(&contexte, texte, outilsModelesGenreQuestion, boutons);
}

TLibellesModele TraduireLibelles(std::span<const TLibelleModele> libelles) {
  TLibellesModele r;
  for (const TLibelleModele& l : libelles)
    r[std::string(l.Controle)] = std::string(l.Avant) + TexteModele(l.Cle) + std::string(l.Apres);
  return r;
}

bool LancementAutorise(TContexteApplication& contexte, IApplicationCalcul& application) {
  if (!application.BaseEnLectureSeule()) return true;
  (void)AfficherMessageDonnees(&contexte, TexteModele("FicCalcuBaseLectureSeule"));
  return false;
}

// The result says whether to go on, supprimer whether the substitutes are to go: none present
// gives true and false, a yes gives true and true, a refusal gives false and false. Nothing is
// deleted here.
bool AccepterSuppressionSubstituts(TContexteApplication& contexte, IApplicationCalcul& application,
                                   std::string_view cle, bool& supprimer) {
  supprimer = false;
  if (!application.ExisteSubstituts()) return true;
  if (!DemanderSuppressionSubstituts(contexte, application, cle)) return false;
  supprimer = true;
  return true;
}

bool DemanderSuppressionSubstituts(TContexteApplication& contexte, IApplicationCalcul& application,
                                   std::string_view cle) {
  // The space belongs to the period, so none is left over when the period covers all the weeks.
  const std::string periode =
      application.PeriodeSurToutesLesSemaines() ? std::string() : " " + TexteModele("FicCalcuPeriodeActive");
  std::string detail;
  TraduireFormat("WinConstSuppressionAmenagements", {periode}, detail);
  return QuestionModele(contexte, cle, BoutonsModeleOuiNon, detail) == ReponseModeleOui;
}

TGardeTachesCalcul::TGardeTachesCalcul(IApplicationCalcul& application, bool avecLot)
    : Application(application), AvecLot(avecLot) {
  Application.SuspendreTachesAutomatiques(true);
  if (!AvecLot) return;
  // A constructor that throws gets no destructor call, so the suspension is lifted here before the
  // exception goes on.
  try {
    Application.DebuterLotPublication();
  } catch (...) {
    Application.SuspendreTachesAutomatiques(false);
    throw;
  }
}

// Undoes the constructor in reverse: the batch ends while the tasks are still suspended. An
// exception must not leave a destructor, as the program would terminate.
TGardeTachesCalcul::~TGardeTachesCalcul() {
  try {
    if (AvecLot) Application.TerminerLotPublication();
  } catch (...) {  // the tasks go on again in any case
  }
  Application.SuspendreTachesAutomatiques(false);
}

void TJaugeModele::Regler(std::uint32_t total, std::uint32_t reste) {
  Minimum = 0;
  Maximum = total;
  // The part done: 10 in total with 3 left gives 7, and 12 left out of 10 gives 0 instead of a
  // negative value.
  Valeur = reste > total ? 0 : static_cast<std::int64_t>(total) - reste;
}

// States 1 and 2 are counted together as locks: Extraits of 2, 1, 4, 30, 5 gives 2 failures, 5
// locks, 30 placed and 5 remaining.
TCompteursModele CompteursDesEtats(const TComptesEtats& c) {
  TCompteursModele r;
  r.EchecsExt = c.Extraits[0];
  r.EchecsTot = c.Tous[0];
  r.VerrousExt = c.Extraits[1] + c.Extraits[2];
  r.VerrousTot = c.Tous[1] + c.Tous[2];
  r.PosesExt = c.Extraits[3];
  r.PosesTot = c.Tous[3];
  r.ResteExt = c.Extraits[4];
  r.ResteTot = c.Tous[4];
  return r;
}

std::string DecrireSauvegardeAuto(const TSauvegardeAuto& sauvegarde) {
  // Not in use gives an empty text, which differs from the disabled message given when it is in
  // use without a period.
  if (!sauvegarde.EnUsage) return {};
  if (sauvegarde.AvecPeriode) return TexteRessource(RS_SolveurSauvegardeToutesLes) + sauvegarde.TextePeriode;
  return TexteRessource(RS_SolveurSauvegardeDesactivee);
}

}  // namespace brevanor
