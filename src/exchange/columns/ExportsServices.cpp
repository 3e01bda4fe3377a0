#include "exchange/columns/ExportsServices.h"

#include "core/objects/Traduction.h"
#include "model/courses/Cours.h"

namespace brevanor {

IContenuListeServices::~IContenuListeServices() = default;

IContenuListeServices*& ListeServicesAffichee() {
  static IContenuListeServices* liste = nullptr;
  return liste;
}

// ---- The shared walk -------------------------------------------------------------------

template <class TGenre>
bool TExportEnColonnesServices<TGenre>::PeutExporter(std::string& message) {
  message.clear();
  for (const TAffichageServices& a : TGenre::Affichages())
    if (this->Services.EstAffichageCourant(a.Groupe, a.Onglet, a.Affichage)) return true;
  message = TexteTraduit(TGenre::CleRefus);
  return false;
}

template <class TGenre>
void TExportEnColonnesServices<TGenre>::Debut() {
  this->Compteur = 0;
  this->Suivante = 0;
  Liste = this->Services.ContenuListeServices();
  this->Base->EmpilerPositions();
}

template <class TGenre>
void TExportEnColonnesServices<TGenre>::Fin() {
  Liste = nullptr;
  this->Base->DepilerPositions();
}

// The rows in the list's order; the walk ends at the first row that is not a service row.
template <class TGenre>
bool TExportEnColonnesServices<TGenre>::Suivant(TExport& exportation) {
  if (Liste == nullptr) return false;
  const bool premiere = this->Suivante++ == 0;
  if (premiere) this->DefinirMaximumProgression(Liste->NombreLignes());
  if (!(premiere ? Liste->Premiere() : Liste->Suivante()) || !Liste->EstService()) return false;
  ++this->Compteur;
  this->Remplir(exportation);
  return true;
}

template class TExportEnColonnesServices<TExportEnColonnesServicesParDiscipline>;
template class TExportEnColonnesServices<TExportEnColonnesServicesParClasse>;

// ---- The columns -----------------------------------------------------------------------

namespace {

constexpr TChaineDeRessource RS_AHE{"ExportsServices_RS_AHE", "AHE"};

using TL = TTexteListeService;

template <class K, TL colonne>
std::string servicesTexte(K& e) {
  return e.Liste->Texte(colonne);
}
template <class K>
std::int32_t servicesNumero(K& e) {
  return e.Compteur;
}
// "1" for a co-teaching course, "0" for another, empty for a row without course.
template <class K>
std::string servicesCoEnseignement(K& e) {
  const std::uint32_t cours = e.Liste->Cours();
  if (cours == 0) return {};
  return TCours::EstCoEnseignement(e.Base, cours) ? "1" : "0";
}

// The columns both kinds declare alike.
#define BV_NUMERO(K) {"NUMERO", 7, {"WinExportNoProfesseur"}, {"WinExportNumero"}, "NUMERO", nullptr, nullptr, &servicesNumero<K>}
#define BV_TEXTE(K, cle, largeur, libelle, entete, dbase, colonne) \
  {cle, largeur, {libelle}, {entete}, dbase, nullptr, &servicesTexte<K, TL::colonne>}
#define BV_COENS(K)                                                                                               \
  {"COENS", 1, {"WinExportCoEnseignement"}, {"WinExporCoEnseignementC"}, "CO-ENS", "GestionCoEnseignement", \
   &servicesCoEnseignement<K>}

using D = TExportEnColonnesServicesParDiscipline;
const TColonneExport<D> colonnesDiscipline[] = {
    BV_NUMERO(D),
    BV_TEXTE(D, "DISC", 25, "WinExporDiscipline", "WinExportDiscipline", "DISCIPLINE", Discipline),
    BV_TEXTE(D, "PROF", 31, "WinExporProfesseur", "WinExportProfesseur", "PROFESSEUR", Ressource),
    BV_TEXTE(D, "MATIERE", 31, "WinExporMatiere", "WinExporMATIERE", "MATIERE", Matiere),
    BV_TEXTE(D, "CLASSE", 17, "WinExporClasse", "WinExporCLASSE", "CLASSE", RessourcesLiees),
    BV_TEXTE(D, "MODALITE", 4, "WinExporModalites", "WinExporMOD", "MOD", Modalite),
    BV_COENS(D),
    BV_TEXTE(D, "ALT", 5, "WinExporAlternance", "WinExporALT", "ALT", Alternance),
    BV_TEXTE(D, "APPORT", 10, "WinExportApport", "WinExportApport", "APPORT", Apport),
    BV_TEXTE(D, "OCCUP", 10, "WinExportOcc", "WinExporOCCUPATION", "OCCUPATION", Occupation),
    BV_TEXTE(D, "POND", 8, "WinExporPonderation1", "WinExporPONDERATION", "POND", Ponderation),
    BV_TEXTE(D, "TOTALEFF", 8, "WinExportHeuresEffec", "WinExporTOTALC", "H EFF", TotalEffectif),
    {"AHE", 8, {nullptr, &RS_AHE}, {nullptr, &RS_AHE}, "AHE", nullptr, &servicesTexte<D, TL::AHE>},
    BV_TEXTE(D, "HSA", 8, "WinExporHSA", "WinExporHSA", "HSA", HSA),
};

using C = TExportEnColonnesServicesParClasse;
const TColonneExport<C> colonnesClasse[] = {
    BV_NUMERO(C),
    BV_TEXTE(C, "CLASSE", 17, "WinExporClasse", "WinExporCLASSE", "CLASSE", Ressource),
    BV_TEXTE(C, "PARTIES", 17, "WinExporParties", "WinExporPARTIESC", "PARTIES", Parties),
    BV_TEXTE(C, "MATIERE", 31, "WinExporMatiere", "WinExporMATIERE", "MATIERE", Matiere),
    BV_TEXTE(C, "PROF", 31, "WinExporProfesseur", "WinExportProfesseur", "PROFESSEUR", RessourcesLiees),
    BV_TEXTE(C, "MODALITE", 4, "WinExporModalites", "WinExporMOD", "MOD", Modalite),
    BV_COENS(C),
    BV_TEXTE(C, "COURSAVEC", 31, "WinExporCoursAvec", "WinExportCoursAvec", "COURS AVEC", CoursAvec),
    BV_TEXTE(C, "ALT", 5, "WinExporAlternance", "WinExporALT", "ALT", Alternance),
    BV_TEXTE(C, "OCCUP", 10, "WinExportOcc", "WinExporENSEIGNEEC", "OCCUPATION", Occupation),
    BV_TEXTE(C, "TOTALEFF", 8, "WinExportHeuresEffec", "WinExporTOTALC", "H EFF", TotalEffectif),
};

#undef BV_NUMERO
#undef BV_TEXTE
#undef BV_COENS

// The teachers' services: the services list by discipline, or the annual timetable's
// teachers' services; the classes' services alike.
constexpr TAffichageServices affichagesDiscipline[] = {{"SERV", "DISCIPLINE", "LISTE"}, {"ZOKANNUEL", "PROF", "SERV"}};
constexpr TAffichageServices affichagesClasse[] = {{"SERV", "CLA", "LISTE"}, {"ZOKANNUEL", "CLA", "SERV"}};

}  // namespace

// ---- The kinds -------------------------------------------------------------------------

TExportEnColonnesServicesParDiscipline::TExportEnColonnesServicesParDiscipline(TNetBase* base,
                                                                               TServicesExportRessources* services,
                                                                               const TProprietes* options)
    : TExportEnColonnesServices(base, services, options) {
  Initialiser();
}

std::span<const TColonneExport<D>> TExportEnColonnesServicesParDiscipline::Colonnes() { return colonnesDiscipline; }
std::span<const TAffichageServices> TExportEnColonnesServicesParDiscipline::Affichages() {
  return affichagesDiscipline;
}
void TExportEnColonnesServicesParDiscipline::Titre(std::string& texte) {
  texte = TexteTraduit("FicExporServicesParEnseignant");
}

TExportEnColonnesServicesParClasse::TExportEnColonnesServicesParClasse(TNetBase* base,
                                                                       TServicesExportRessources* services,
                                                                       const TProprietes* options)
    : TExportEnColonnesServices(base, services, options) {
  Initialiser();
}

std::span<const TColonneExport<C>> TExportEnColonnesServicesParClasse::Colonnes() { return colonnesClasse; }
std::span<const TAffichageServices> TExportEnColonnesServicesParClasse::Affichages() { return affichagesClasse; }
void TExportEnColonnesServicesParClasse::Titre(std::string& texte) { texte = TexteTraduit("FicExporServicesParClasses"); }

}  // namespace brevanor
