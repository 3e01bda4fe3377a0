// The meeting prints' own options in their bags: the plannings' keys after the list options',
// the session planning's and the meeting lists' keys, each count brought within its bounds;
// compiled on its own into the print options' fuzz target as well.
#include <algorithm>

#include "kernel/Traduire.h"
#include "print/lists/meetings/DesiderataRencontresImp.h"
#include "print/lists/meetings/GrilleRencontreImp.h"
#include "print/lists/meetings/ListeProfesseursRencontreImp.h"
#include "print/lists/meetings/ListeRencontresImp.h"
#include "print/lists/meetings/PlanningRencontreImp.h"
#include "ui/kit/models/ChoixPeriodes.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TOptionsRencontre, TOptionsImprimableListe)
BV_DEFINIR_CLASSE(TOptionsListeRencontreProf, TOptionsImprimableListe)

namespace {

std::vector<std::string> lignesDe(std::string_view texte) {
  std::vector<std::string> lignes;
  std::size_t debut = 0;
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
  TexteIntro = lignesDe(TraduireOuCle("FicImpGrilleRencontreParentsElevesVeuillezTrouverCiJoint"));
}

void TOptionsRencontre::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableListe::Echanger(sac, sens);
  sac.EchangerBooleen("AvecTexteIntro", AvecTexteIntro, sens);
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
  o.MinutesParPage = std::clamp(sac->LireEntier(cleMinutes, o.MinutesParPage), 15, 24 * 60);
  o.Desiderata = sac->LireBooleen(cleDesiderata, o.Desiderata);
  o.ClasseEleve = sac->LireBooleen(cleClasse, o.ClasseEleve);
  return o;
}

void EcrireOptionsPlanningRencontre(TProprietes& sac, const TOptionsPlanningRencontre& o) {
  TOptionsPlanningRencontre c = o;
  sac.EchangerEntier(cleProfesseurs, c.ProfesseursParPage, seEcrire);
  sac.EchangerEntier(cleMinutes, c.MinutesParPage, seEcrire);
  sac.EchangerBooleen(cleDesiderata, c.Desiderata, seEcrire);
  sac.EchangerBooleen(cleClasse, c.ClasseEleve, seEcrire);
}

std::int32_t MinutesParPageSession(std::int32_t minutes, std::int32_t dureeSession) {
  const std::int32_t plafond = (std::max(dureeSession, 0) + 14) / 15 * 15;
  if (minutes > plafond) minutes = plafond;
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

// ---- The wish forms

namespace {

constexpr const char* cleModeDes = "EstImpressionDesiderata";
constexpr const char* brancheListeDes = BranchesDesiderata[0];
constexpr const char* brancheFicheDes = BranchesDesiderata[1];

}  // namespace

std::string TexteUneLigneDesiderata(std::string_view texte) {
  std::string une;
  for (const std::string& l : lignesDe(texte)) {
    const std::size_t debut = l.find_first_not_of(" \t"), fin = l.find_last_not_of(" \t");
    const std::string r = debut == std::string::npos ? std::string() : l.substr(debut, fin - debut + 1);
    if (r.empty()) continue;
    une += (une.empty() ? "" : " ") + r;
  }
  return une;
}

TOptionsDesiderata LireOptionsDesiderata(const TProprietes* sac, bool professeurs, double aujourdhui, double finAnnee) {
  TOptionsDesiderata o;
  o.TexteFacultative = TraduireOuCle(professeurs ? "FicImpDesiderataProfesseurLegendeFacultative"
                                                 : "FicImpDesiderataParentsElevesLegendeFacultative");
  o.TexteSouhaitee = TraduireOuCle("FicImpDesiderataParentsElevesLegendeSouhaitee");
  o.TextePrioritaire = TraduireOuCle("FicImpDesiderataParentsElevesLegendePriorite");
  o.TextePasDeRencontre = TraduireOuCle("FicImpDesiderataParentsElevesLegendePasDeRencontre");
  o.TexteIntroduction = TexteUneLigneDesiderata(TraduireOuCle("FicImpDesiderataParentsElevesVeuillezTrouverCiJoint"));
  o.DateRetour = finAnnee > 0 && aujourdhui > finAnnee ? finAnnee : aujourdhui;
  if (sac == nullptr) return o;
  o.ModeListe = LireBooleenOuDefaut(*sac, cleModeDes, true);
  const std::string l = std::string(brancheListeDes) + ".", f = std::string(brancheFicheDes) + ".";
  o.UneListe = LireBooleenOuDefaut(*sac, l + (professeurs ? "UneListeParProf" : "UneListeParEleve"), false);
  o.PrenomProfListe = LireBooleenOuDefaut(*sac, l + "PrenomProf", true);
  o.InitialeListe = LireBooleenOuDefaut(*sac, l + "InitialePrenomProf", true);
  o.SaisieIndisponibilites = LireBooleenOuDefaut(*sac, f + "Corps.SaisieIndisponibilites", false);
  o.PasDeRencontre = LireBooleenOuDefaut(*sac, f + "Corps.PasDeRencontre", true);
  o.DureeRencontre = LireBooleenOuDefaut(*sac, f + "Corps.DureeRencontre", true);
  o.PrenomProf = LireBooleenOuDefaut(*sac, f + "Corps.PrenomProf", true);
  o.InitialePrenomProf = LireBooleenOuDefaut(*sac, f + "Corps.InitialePrenomProf", true);
  o.NomProfPrinc = LireBooleenOuDefaut(*sac, f + "Corps.NomProfPrinc", false);
  o.DesiderataProf = LireBooleenOuDefaut(*sac, f + "Corps.DesiderataProf", false);
  o.AdresseDesParents = LireBooleenOuDefaut(*sac, f + "EnTete.AdresseDesParents", true);
  o.EnveloppeAFenetre = LireBooleenOuDefaut(*sac, f + "EnTete.EnveloppeAFenetre", true);
  o.BDateDeRetour = LireBooleenOuDefaut(*sac, f + "EnTete.BDateDeRetour", true);
  o.BTexteIntroduction = LireBooleenOuDefaut(*sac, f + "EnTete.BTexteIntroduction", true);
  // A saved return date that does not read as a date leaves the default one.
  if (const std::string date = LireChaineOuDefaut(*sac, f + "EnTete.DateRetour", ""); !date.empty()) {
    try {
      o.DateRetour = periodes::LireDateCourte(date);
    } catch (const std::exception&) {
    }
  }
  o.TexteFacultative = TexteUneLigneDesiderata(LireChaineOuDefaut(*sac, f + "Legende.TexteFacultative", o.TexteFacultative));
  o.TexteSouhaitee = TexteUneLigneDesiderata(LireChaineOuDefaut(*sac, f + "Legende.TexteSouhaitee", o.TexteSouhaitee));
  o.TextePrioritaire = TexteUneLigneDesiderata(LireChaineOuDefaut(*sac, f + "Legende.TextePrioritaire", o.TextePrioritaire));
  o.TextePasDeRencontre =
      TexteUneLigneDesiderata(LireChaineOuDefaut(*sac, f + "Legende.TextePasDeRencontre", o.TextePasDeRencontre));
  o.TexteIntroduction = TexteUneLigneDesiderata(LireChaineOuDefaut(*sac, f + "Legende.TexteIntroduction", o.TexteIntroduction));
  return o;
}

void EcrireOptionsDesiderata(TProprietes& sac, const TOptionsDesiderata& o, bool professeurs) {
  sac.Modifier(cleModeDes, ValeurPropBooleen(o.ModeListe ? 1 : 0));
  const std::string l = std::string(brancheListeDes), f = std::string(brancheFicheDes);
  (void)SacImbrique(sac, l);
  (void)SacImbrique(sac, f);
  for (const char* b : {".Corps", ".EnTete", ".Legende"}) (void)SacImbrique(sac, f + b);
  const auto booleen = [&](const std::string& chemin, bool v) { sac.Modifier(chemin, ValeurPropBooleen(v ? 1 : 0)); };
  const auto chaine = [&](const std::string& chemin, const std::string& v) { sac.Modifier(chemin, ValeurPropChaine(v)); };
  booleen(l + (professeurs ? ".UneListeParProf" : ".UneListeParEleve"), o.UneListe);
  if (!professeurs) {
    booleen(l + ".PrenomProf", o.PrenomProfListe);
    booleen(l + ".InitialePrenomProf", o.InitialeListe);
  }
  booleen(f + ".Corps.SaisieIndisponibilites", o.SaisieIndisponibilites);
  booleen(f + ".Corps.PasDeRencontre", o.PasDeRencontre);
  if (professeurs) {
    booleen(f + ".Corps.DureeRencontre", o.DureeRencontre);
  } else {
    booleen(f + ".Corps.PrenomProf", o.PrenomProf);
    booleen(f + ".Corps.InitialePrenomProf", o.InitialePrenomProf);
    booleen(f + ".Corps.NomProfPrinc", o.NomProfPrinc);
    booleen(f + ".Corps.DesiderataProf", o.DesiderataProf);
    booleen(f + ".EnTete.AdresseDesParents", o.AdresseDesParents);
    booleen(f + ".EnTete.EnveloppeAFenetre", o.EnveloppeAFenetre);
  }
  booleen(f + ".EnTete.BDateDeRetour", o.BDateDeRetour);
  if (o.DateRetour > 0) chaine(f + ".EnTete.DateRetour", periodes::TexteDateCourte(o.DateRetour));
  booleen(f + ".EnTete.BTexteIntroduction", o.BTexteIntroduction);
  chaine(f + ".Legende.TexteFacultative", o.TexteFacultative);
  chaine(f + ".Legende.TexteSouhaitee", o.TexteSouhaitee);
  chaine(f + ".Legende.TextePrioritaire", o.TextePrioritaire);
  chaine(f + ".Legende.TextePasDeRencontre", o.TextePasDeRencontre);
  chaine(f + ".Legende.TexteIntroduction", o.TexteIntroduction);
}

void TOptionsListeRencontreProf::Echanger(TProprietes& sac, TSensEchange sens) {
  TOptionsImprimableListe::Echanger(sac, sens);
  sac.EchangerBooleen("ClasseParSalle", ClasseParSalle, sens);
  sac.EchangerBooleen("UneSalleParPage", UneSalleParPage, sens);
  sac.EchangerBooleen("AvecPrenom", AvecPrenom, sens);
  sac.EchangerBooleen("AvecIPrenom", AvecIPrenom, sens);
}

}  // namespace brevanor
