// The meeting prints' own options in their bags: the plannings' keys after the list options',
// the session planning's and the meeting lists' keys, each count brought within its bounds;
// compiled on its own into the print options' fuzz target as well.
#include <algorithm>

#include "kernel/Traduire.h"
#include "print/lists/GrilleRencontreImp.h"
#include "print/lists/ListeProfesseursRencontreImp.h"
#include "print/lists/ListeRencontresImp.h"
#include "print/lists/PlanningRencontreImp.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsRencontre, TOptionsImprimableListe)
BV_DEFINIR_CLASSE(TOptionsListeRencontreProf, TOptionsImprimableListe)

namespace {

// Splits at each line feed and drops one carriage return before it: "a\r\nb" gives "a" and "b". An
// empty text gives one empty line, and a text ending in a line feed gives a last empty line.
std::vector<std::string> lignesDe(std::string_view texte) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
  // The test includes debut equal to the size, which yields that last empty line. After the last
  // piece fin is the size, so debut goes one past it and the loop ends.
  while (debut <= texte.size()) {
    std::size_t fin = texte.find('\n', debut);
    if (fin == std::string_view::npos) fin = texte.size();
    std::string l(texte.substr(debut, fin - debut));
    if (!l.empty() && l.back() == '\r') l.pop_back();
    lignes.push_back(std::move(l));
    debut = fin + 1;
  }
  return lignes;
}

// The separator goes between lines only, so lignesDe gives back the same lines when none contains
// a line break. The exception is an empty list: it gives an empty text, which reads back as one
// empty line.
std::string joindreLignes(const std::vector<std::string>& lignes) {
  std::string texte;
  for (std::size_t i = 0; i < lignes.size(); ++i) texte += (i > 0 ? "\r\n" : "") + lignes[i];
  return texte;
}

constexpr const char* cleProfesseurs = "C_ProfesseursParPage";
constexpr const char* cleMinutes = "U_DureeMinuteParPage";
constexpr const char* cleDesiderata = "B_Desiderata";
constexpr const char* cleClasse = "B_ClasseEleve";
constexpr const char* cleUnElement = "UnElementParPage";
constexpr const char* clePrenom = "B_PrenomProf";
constexpr const char* cleInitiale = "B_InitialePrenomProf";

}  // namespace

TOptionsRencontre::TOptionsRencontre() {
  MargeEnTetePage = TMargeVerticale{0.2};
  Police.TailleMin = 1;
  // The translated text is split at once, because TexteIntro holds one element per line; Echanger
  // joins it for the bag.
  TexteIntro = lignesDe(TraduireOuCle("FicImpGrilleRencontreParentsElevesVeuillezTrouverCiJoint"));
}

void TOptionsRencontre::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableListe::Echanger(sac, sens);
  sac.EchangerBooleen("AvecTexteIntro", AvecTexteIntro, sens);
  // The bag stores the introduction as one string. It is joined in both directions, so a read
  // starts from the current text, and only a read splits the result back into lines.
  std::string intro = joindreLignes(TexteIntro);
  sac.EchangerChaine("TexteIntro", intro, sens);
  if (sens == seLire) TexteIntro = lignesDe(intro);
  sac.EchangerBooleen("AvecPlanningVide", AvecPlanningVide, sens);
  sac.EchangerBooleen("AvecAdresse", AvecAdresse, sens);
  sac.EchangerBooleen("FormatEnveloppe", FormatEnveloppe, sens);
  sac.EchangerBooleen("AvecPrenomProf", AvecPrenomProf, sens);
  sac.EchangerBooleen("UniquementInitiale", UniquementInitiale, sens);
  sac.EchangerBooleen("AvecClasse", AvecClasse, sens);
  sac.EchangerBooleen("AvecDesiderata", AvecDesiderata, sens);
  // A saved count outside 1 .. 24 is brought to the nearest bound.
  sac.EchangerEntier("NombreHeuresParPage", NombreHeuresParPage, sens);
  NombreHeuresParPage = std::clamp(NombreHeuresParPage, 1, 24);
  sac.EchangerBooleen("OptimiserGrille", OptimiserGrille, sens);
}

TOptionsPlanningRencontre LireOptionsPlanningRencontre(const TProprietes* sac) {
  TOptionsPlanningRencontre o;
  if (sac == nullptr) return o;
  // Saved counts outside their range are brought back into it.
  o.ProfesseursParPage = std::clamp(sac->LireEntier(cleProfesseurs, o.ProfesseursParPage), 1, 10);
  // From a quarter of an hour to a whole day: a saved 10 becomes 15 and 2000 becomes 1440.
  o.MinutesParPage = std::clamp(sac->LireEntier(cleMinutes, o.MinutesParPage), 15, 24 * 60);
  o.Desiderata = sac->LireBooleen(cleDesiderata, o.Desiderata);
  o.ClasseEleve = sac->LireBooleen(cleClasse, o.ClasseEleve);
  return o;
}

// The counts are written as they stand; LireOptionsPlanningRencontre applies the bounds when they
// are read.
void EcrireOptionsPlanningRencontre(TProprietes& sac, const TOptionsPlanningRencontre& o) {
  TOptionsPlanningRencontre c = o;
  sac.EchangerEntier(cleProfesseurs, c.ProfesseursParPage, seEcrire);
  sac.EchangerEntier(cleMinutes, c.MinutesParPage, seEcrire);
  sac.EchangerBooleen(cleDesiderata, c.Desiderata, seEcrire);
  sac.EchangerBooleen(cleClasse, c.ClasseEleve, seEcrire);
}

// Brings the minutes per page to a multiple of 15, at least 15 and no more than the session needs.
std::int32_t MinutesParPageSession(std::int32_t minutes, std::int32_t dureeSession) {
  // The session length is rounded up to a quarter of an hour, a negative one counting as 0: 50
  // minutes give 64 / 15 * 15 = 60, so 100 minutes asked for become 60.
  const std::int32_t plafond = (std::max(dureeSession, 0) + 14) / 15 * 15;
  if (minutes > plafond) minutes = plafond;
  // Rounded down here: 40 becomes 30. A request of 10, or a session of length 0, comes to 0 and is
  // raised to 15.
  return std::max(minutes / 15 * 15, 15);
}

TOptionsListeRencontre LireOptionsListeRencontre(const TProprietes* sac) {
  TOptionsListeRencontre o;
  if (sac == nullptr) return o;
  o.InitialePrenomProf = sac->LireBooleen(cleInitiale, o.InitialePrenomProf);
  o.UnElementParPage = sac->LireBooleen(cleUnElement, o.UnElementParPage);
  o.PrenomProf = sac->LireBooleen(clePrenom, o.PrenomProf);
  return o;
}

void EcrireOptionsListeRencontre(TProprietes& sac, const TOptionsListeRencontre& o) {
  TOptionsListeRencontre c = o;
  sac.EchangerBooleen(cleUnElement, c.UnElementParPage, seEcrire);
  sac.EchangerBooleen(clePrenom, c.PrenomProf, seEcrire);
  sac.EchangerBooleen(cleInitiale, c.InitialePrenomProf, seEcrire);
}

void TOptionsListeRencontreProf::Echanger(TProprietes& sac, TSensEchange sens) {
  // The inherited list options are exchanged before this class's own keys, as in
  // TOptionsRencontre.
  TOptionsImprimableListe::Echanger(sac, sens);
  sac.EchangerBooleen("ClasseParSalle", ClasseParSalle, sens);
  sac.EchangerBooleen("UneSalleParPage", UneSalleParPage, sens);
  sac.EchangerBooleen("AvecPrenom", AvecPrenom, sens);
  sac.EchangerBooleen("AvecIPrenom", AvecIPrenom, sens);
}

}  // namespace brevanor
