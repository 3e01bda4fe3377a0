#include "app/application/GroupeGEP.h"

#include "app/application/BaseApplication.h"
#include "app/application/GroupeDonnee.h"
#include "app/application/GroupesDeTravail.h"
#include "app/application/menus/MenusModele.h"
#include "core/objects/Format.h"
#include "model/courses/Eleves.h"
#include "model/orders/Genres.h"
#include "model/reference/Etablissements.h"

namespace brevanor {

const TConditionAffichage EtatGEP{"EtatGEP", [](const IContexteAffichages& c) { return c.Fonctionnalite("GestionGEP"); }};

namespace {

std::string gepTexte(std::string_view cle) { return TexteTraduit(cle); }

// A translated pattern that does not fit its arguments is shown as it is.
std::string gepFormater(std::string_view cle, std::initializer_list<TArgFormat> arguments) {
  const std::string motif = gepTexte(cle);
  try {
    return Formater(motif, arguments);
  } catch (const EErreurFormat&) {
    return motif;
  }
}

std::string gepNomSource(const IContexteAffichages& c) { return c.Fonctionnalite("LecturePROSEC") ? "PROECO" : "GEP"; }

// The model's readers take the base as they may position its tables; reading them changes
// nothing of the base.
TBaseApplication* gepBase(const IContexteAffichages& c) { return const_cast<TBaseApplication*>(c.Base()); }

std::string gepNomBaseAdministrative(std::uint8_t genre) {
  const IServicesGroupesDonnees* services = ServicesGroupesDonnees();
  return services ? services->NomBaseAdministrative(genre) : std::string();
}

// clang-format off
const TLigneAffichage LignesGEP[] = {
    {"MAT", "FicOngletGEPMatiere", "LISTE", {}, "AffichageListe", "WinArborescenceListeDescriptionGEPSCONET", "TFicheAffListeMatiereGEP", &EtatGEP, "G 1; L TFicheListeGepMatiere; default", &OngletDonneesDefaut, nullptr, "EtatGEP"},
    {"PROF", "FicOngletGEPProfesseur", "LISTE", {}, "AffichageListe", "WinArborescenceListeDescriptionGEPSCONET", "TFicheAffListeProfesseurGEP", &EtatGEP, "G 2; L TFicheListeGEPProfesseurs; default", &OngletDonneesGenre0, nullptr, "EtatGEP"},
    {"CLA", "FicOngletGEPClasse", "LISTE", {}, "AffichageListe", "WinArborescenceListeDescriptionGEPSCONET", "TFicheAffListeClasseGEP", &EtatGEP, "G 3; L TFicheListeGEPClasses; default", &OngletDonneesGenre2, nullptr, "EtatGEP"},
    {"GROUPE", "FicOngletGEPGroupe", "LISTE", {}, "AffichageListe", "WinArborescenceListeDescriptionGEPSCONET", "TFicheAffListeGroupeGEP", &EtatGEP, "G 5; L TFicheListeGEPGroupes; default", &OngletDonneesGenre1, nullptr, "EtatGEP"},
    {"SERV", "FicOngletGEPService", "LISTE", "WinArborescenceListe", "AffichageListe", "WinArborescenceListeDescription", "TFicheAffListeServiceGep", nullptr, "default", nullptr},
};
// clang-format on

}  // namespace

std::string LibelleSourceGEP(const IContexteAffichages& c) {
  const std::string source = gepNomSource(c);
  if (!c.Fonctionnalite("ImportSTSWEB")) return source;
  const std::uint8_t origine =
      c.Base() ? TEtablissement::GetOrigineConstruction(gepBase(c)) : std::uint8_t{OrigineNouvelleBase};
  switch (origine) {
    case OrigineNouvelleBase:
      return source + " / STS";
    case OrigineGEP:
      return source;
    case OrigineSTSWEB:
      return "STS";
    default:
      return {};
  }
}

std::string LibelleListeGEP(const IContexteAffichages& c) {
  return gepFormater("WinArborescenceListeGEPSCONET", {LibelleSourceGEP(c)});
}

bool DonneesAdministrativesPresentes(const IContexteAffichages& c) {
  if (const IServicesGroupesDonnees* services = ServicesGroupesDonnees())
    return services->NombreEtablissementsAvecDonneesAdministratives() != 0;
  return c.Base() && TEtablissement::AuMoinsUnEtablissementGEP(gepBase(c));
}

std::string MessageSansDonneesGEP(const IContexteAffichages& c) {
  const std::string s = gepNomSource(c);
  if (c.Fonctionnalite("LecturePROSEC")) {
    const std::string n0 = gepNomBaseAdministrative(0);
    return gepTexte("FicMenusPasDeDonnees") + " " + n0 + "." + "\r\n" + gepTexte("FicMenusPourCelaCorrespondances") + " " + n0 + " " +
           gepTexte("FicMenusCommandeCorrespondancesGEP") + " '" + LegendeSansAccelerateur(gepTexte("FicMenusMenuFichier")) + " - " + n0 + " - " +
           gepTexte("FicMenusEtablirCorrespondancesGEP") + "'" + ".";
  }
  if ((c.Fonctionnalite("ExportGEP") || c.Fonctionnalite("ExportSTSWEB")) && !c.EnConsultation())
    return gepTexte("FicMenusPasDeDonnees") + " " + s + " / " + "STS" + "." + "\r\n" + "\r\n" +
           gepTexte("FicMenusPourCelaCorrespondances") + " " + s + gepTexte("FicMenusCommandeCorrespondancesGEP") + " '" +
           LegendeSansAccelerateur(gepTexte("FicMenusMenuFichier")) + " > " + s + " > " + gepTexte("FicMenusEtablirCorrespondancesGEP") + "'" + "\r\n" + "ou" +
           "\r\n" + gepFormater("FicMenusPourCelaCorrespondancesSCONET", {"STS"}) + ".";
  if (!c.EnConsultation() && c.Base() && TEleve::Nombre(gepBase(c)) != 0)
    return gepFormater("FicMenusPasDeDonneesGEPSCONETDEMOELEVE", {s, "STS", "\r\n", s, "STS", s, "STS"});
  if (c.EnConsultation()) return gepTexte("FicMenusPasDeDonnees") + " " + s + " ou " + "STS" + ".";
  return gepFormater("FicMenusPasDeDonneesGEPSCONETNONVS", {s, "STS", "\r\n", s, "STS", s, "STS"});
}

std::uint32_t EtablissementGEPCourant(const IContexteAffichages& c, const TEtatGroupeGEP* etat) {
  if (etat) return etat->EtablissementCourant;
  return c.Base() ? TEtablissement::NumeroPrincipal(gepBase(c)) : 0;
}

std::string LibelleDonneesExportees(const IContexteAffichages& c, const TEtatGroupeGEP* etat) {
  const std::uint32_t etablissement = EtablissementGEPCourant(c, etat);
  TBaseApplication* base = c.Base() ? gepBase(c) : nullptr;
  TypeEtablissement article;
  const bool existe = base && TEtablissement::Lire(base, etablissement, article);
  std::string version;
  if (!c.Fonctionnalite("LecturePROSEC") && existe && article.OrigineConstruction == OrigineGEP) {
    const IServicesGroupesDonnees* services = ServicesGroupesDonnees();
    switch (services ? services->CodeVersionFichiersGEP() : -1) {
      case 0: version = "5"; break;
      case 1: version = "6"; break;
      case 2: version = "7"; break;
      case 3: version = "8"; break;
      case 4: version = "8 NGM"; break;
      case 5: version = "9.02"; break;
      case 7: version = "13.01"; break;
      default: version = "'\?\?\?'"; break;
    }
  }
  const std::string date = existe ? TEtablissement::GetDateFichiersGEP(base, etablissement, "dd mmmm yyyy") : std::string();
  std::string texte = gepFormater("FicOngletGEPDonneesExportees", {gepNomBaseAdministrative(0), date});
  if (!version.empty()) texte += " " + gepFormater("FicOngletGEPDonneesexporteesVersion", {version});
  return texte;
}

int ListerEtablissements(const IContexteAffichages& c, const TEtatGroupeGEP* etat, std::vector<std::string>& liste) {
  const std::uint32_t etablissement = EtablissementGEPCourant(c, etat);
  int index = -1;
  TBaseApplication* base = c.Base() ? gepBase(c) : nullptr;
  TNetGenre* table = base ? TEtablissement::Table(base) : nullptr;
  if (table)
    for (std::uint32_t n : NumerosSelonIndex(table, 3)) {
      liste.push_back(TEtablissement::GetGenre(base, n) + " " + TEtablissement::GetNom(base, n) + " - " +
                      TEtablissement::GetNumeroRNE(base, n));
      if (index < 0 && n == etablissement) index = static_cast<int>(liste.size()) - 1;
    }
  return index < 0 ? 0 : index;
}

const TDeclarationGroupe GroupeDeTravailGEP{
    "TGroupeDeTravailGEP", "", "", 7,
    {0x00F2F4FF, 0x00CED3F2, 0x00B8BDE5, 0x008D96D9, 0x00606BBF, 0x00364199, 0x001D2773},
    &EtatGEP, LignesGEP, nullptr, "DemandeActivationGEP", "EtatGEP"};

}  // namespace brevanor
