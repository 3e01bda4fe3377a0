#include "ui/grid/ExtractionsGrilles.h"

#include <QString>

#include "kernel/TableauIndices.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "core/services/Qo.h"
#include "model/settings/ReglagesBase.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/MarquesExtraction.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "platform/Texte.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/SaisieTexte.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/windows/Patience.h"
#include "ui/resources/AffichageCoursFiches.h"

namespace brevanor {

namespace {

// A name is taken on at most 255 characters (the settings keep 30).
constexpr std::size_t longueurSaisieFamille = 255;

QString texteExtraction(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

TNetBase* baseExtraction() {
  TContexteGrilles* ctx = ContexteGrilles();
  return ctx != nullptr ? ctx->Base : nullptr;
}

bool filsAffichesExtraction() {
  TContexteFichesCours* k = ContexteFichesCours();
  return k == nullptr || k->AfficherCoursFils;
}

bool saisirNomFamille(TEtatExtractionsGrilles& etat, const std::string& titre, const std::string& libelle,
                      std::string& texte) {
  if (etat.SaisieTexte) return etat.SaisieTexte(titre, libelle, texte);
  QString q = QString::fromStdString(texte);
  if (!SaisirTexte(&ClasseCadre<TCadreInputQuery>, QString::fromStdString(titre), QString::fromStdString(libelle), q))
    return false;
  texte = q.toStdString();
  return true;
}

// The order that names the family, on the base made current for its time.
void executerOrdreNomFamille(TNetBaseZoK& base, std::uint8_t famille, const std::string& nom) {
  TContexteApplication* contexte = base.Contexte();
  const TBaseCouranteTemporaire courante(contexte, base.GetNumero());
  // A refused order keeps the stored name: the memberships are written all the same.
  (void)SetLibelleExtraction(*contexte, base.Infos(), famille, nom);
}

// The walk of the choose, add and remove commands, with the course sheet's set and the current
// course kept around it.
void extraireFamille(std::uint8_t famille, TActionFamille action) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = baseExtraction();
  if (ctx == nullptr || base == nullptr) return;
  TEtatExtractionsGrilles& etat = EtatExtractionsGrilles(*ctx);
  etat.Familles.Famille = famille;
  etat.Familles.TousLesCours = false;
  etat.Familles.Enlever = action == TActionFamille::Enlever;
  ExecuterAvecPatience(texteExtraction("WinExtraExtractionEnCours"), [&] {
    TNetGenre* t = TCours::Table(base);
    const std::uint32_t courant = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    TTableauIndices fiche;
    TContexteFichesCours* fiches = ContexteFichesCours();
    if (fiches != nullptr) CopierSelectionFicheCours(fiche);
    ExtraireFamilleCours(base, etat.Familles, action, filsAffichesExtraction());
    if (fiches != nullptr) AfficherCoursDansFiches(fiche, fiches->FicheGlobale);
    (void)RendreCoursCourantOuPremierExtrait(base, courant);
  });
  ctx->GetAffichages().ActualiserListeAffichageCours();
}

}  // namespace

TEtatExtractionsGrilles& EtatExtractionsGrilles(TContexteGrilles& contexte) {
  if (!contexte.Extractions) contexte.Extractions = std::make_shared<TEtatExtractionsGrilles>();
  return *contexte.Extractions;
}

std::string NomFamille(std::uint8_t famille) {
  auto* base = dynamic_cast<TNetBaseZoK*>(baseExtraction());
  if (base == nullptr || famille >= NombreFamillesNommees) return {};
  return base->Infos().LibellesExtraction[famille];
}

void NommerFamille(std::uint8_t famille) {
  TContexteGrilles* ctx = ContexteGrilles();
  auto* base = dynamic_cast<TNetBaseZoK*>(baseExtraction());
  if (ctx == nullptr || base == nullptr || famille >= NombreFamillesNommees) return;
  TEtatExtractionsGrilles& etat = EtatExtractionsGrilles(*ctx);
  etat.Familles.Famille = famille;
  const std::string present = NomFamille(famille);
  std::string nom = present;
  if (!saisirNomFamille(etat, TraduireOuCle("WinExtraNommerExtraction"), TraduireOuCle("WinExtraEnregistrerExtractionCourante"),
                        nom))
    return;
  nom = platform::PremiersCaracteres(nom, longueurSaisieFamille);
  if (nom != present) executerOrdreNomFamille(*base, famille, nom);
  ExecuterAvecPatience(texteExtraction("WinExtraEnregistrementEnCours"), [&] { EnregistrerFamilleCours(base, famille); });
  // The memberships are working fields: the base counts as modified so that they are saved.
  base->OuvrirSession();
  ctx->GetShell().SignalerModification();
}

void ChoisirFamille(std::uint8_t famille) { extraireFamille(famille, TActionFamille::Choisir); }
void AjouterFamille(std::uint8_t famille) { extraireFamille(famille, TActionFamille::Ajouter); }
void EnleverFamille(std::uint8_t famille) { extraireFamille(famille, TActionFamille::Enlever); }

void ExtraireRessourcesDeSelection() {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = baseExtraction();
  if (ctx == nullptr || base == nullptr) return;
  ExecuterAvecPatience(texteExtraction("WinExtraExtractionEnCours"), [&] {
    TNetGenre* t = TCours::Table(base);
    const std::uint32_t courant = t != nullptr && t->Curseur() != nullptr ? TypeQo::ArticleCourant(t->Curseur()) : 0;
    TTableauIndices fiche;
    if (ContexteFichesCours() != nullptr) CopierSelectionFicheCours(fiche);
    std::vector<std::uint32_t> cours;
    fiche.VersTableauCardinal(cours);
    TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::AnneeEntiere();
    if (base->Contexte() != nullptr) semaines = DomaineAffiche(*base->Contexte(), base->GetNumero()).Domaine;
    ExtraireRessourcesDesCours(base, RessourcesDesCours(base, cours, semaines));
    if (courant != 0 && t != nullptr) (void)t->AllerA(courant);
  });
  for (const std::uint8_t genre : EtatExtractionsGrilles(*ctx).GenresSelectionAVider) ViderSelectionGenre(genre);
  ctx->GetAffichages().ActualiserAffichagesExtraction();
}

void ExtraireEquipePedagogiqueSelection(const std::vector<std::uint32_t>& classes) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = baseExtraction();
  if (ctx == nullptr || base == nullptr) return;
  ExtraireEquipePedagogique(base, classes);
  ctx->GetAffichages().MontrerAffichageGenre(0);
}

void ExtraireProfsPrincipaux() {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = baseExtraction();
  if (ctx == nullptr || base == nullptr) return;
  ExtraireProfesseursPrincipaux(base, nullptr);
  ctx->GetAffichages().ActualiserAffichagesExtraction();
}

void ExtraireProfsPrincipauxSelection(const TElementsClasses& elements) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = baseExtraction();
  if (ctx == nullptr || base == nullptr) return;
  const std::vector<std::uint32_t> classes = ClassesDesElements(base, elements);
  ExtraireProfesseursPrincipaux(base, &classes);
  ctx->GetAffichages().MontrerAffichageGenre(0);
}

void ExtraireGroupesDeSelection(const TElementsClasses& elements, bool composantesAffichees) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = baseExtraction();
  if (ctx == nullptr || base == nullptr) return;
  SetExtraitGroupesSelonEnsemble(base, GroupesDesElements(base, elements, !composantesAffichees));
  ctx->GetAffichages().MontrerAffichageGenre(1);
}

void CopierGrillesExtraction(const std::array<std::vector<std::uint32_t>, 2>& grilles) {
  if (TContexteGrilles* ctx = ContexteGrilles()) EtatExtractionsGrilles(*ctx).Criteres.Grilles = grilles;
}

void ExtraireRessourcesSelonCriteres() {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = baseExtraction();
  if (ctx == nullptr || base == nullptr) return;
  TEtatExtractionsGrilles& etat = EtatExtractionsGrilles(*ctx);
  if (!CriteresUtilises(etat.Criteres)) return;
  IEmploiDuTempsSimpleCriteres aucun;
  IEmploiDuTempsSimpleCriteres& simple = etat.EmploiDuTempsSimple != nullptr ? *etat.EmploiDuTempsSimple : aucun;
  ExecuterAvecPatience(texteExtraction("FicExtRessourceExtractionEnCours"),
                       [&] { (void)ExtraireRessourcesSelonCriteres(base, etat.Criteres, simple); });
  ctx->GetAffichages().ActualiserAffichagesExtraction();
}

bool ExtraireSallesSimples(bool signaler) {
  TContexteGrilles* ctx = ContexteGrilles();
  TNetBase* base = baseExtraction();
  if (ctx == nullptr || base == nullptr) return false;
  TEtatExtractionsGrilles& etat = EtatExtractionsGrilles(*ctx);
  if (etat.Salles == nullptr) return false;
  const std::vector<std::uint32_t> salles = etat.Salles->SallesAExtraire();
  if (salles.empty()) return false;
  if (signaler) (void)AfficherMessage(true, TraduireOuCle("WinExtraCertainesSallesSimple"), {}, 0, MDBOk);
  SetExtraitSalles(base, etat.Salles->SallesFiltre(), false);
  SetExtraitSalles(base, salles, true);
  return true;
}

void MarquerConseilsDeSession(const std::string& session, bool valeur) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  IConseilsExtraction* conseils = EtatExtractionsGrilles(*ctx).Conseils;
  if (conseils == nullptr) return;
  for (const std::uint32_t c : conseils->ConseilsDeSession(session)) conseils->MarquerConseil(c, valeur);
}

namespace {

// The council display's state kept around the marks, then the displays refreshed.
void extraireConseils(const std::function<void(IConseilsExtraction&)>& marquer) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  IConseilsExtraction* conseils = EtatExtractionsGrilles(*ctx).Conseils;
  if (conseils == nullptr) return;
  conseils->GarderEtatAffichageConseils();
  marquer(*conseils);
  conseils->RestaurerEtatAffichageConseils();
  ctx->GetAffichages().ActualiserAffichagesExtraction();
}

}  // namespace

void ExtraireTousLesConseils(const std::string& session) {
  extraireConseils([&](IConseilsExtraction&) { MarquerConseilsDeSession(session, true); });
}

void ExtraireConseilsDuProfesseur(const std::string& session) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr || EtatExtractionsGrilles(*ctx).Conseils == nullptr) return;
  const std::vector<std::uint32_t> choisis = EtatExtractionsGrilles(*ctx).Conseils->ChoisirProfesseurs(
      TraduireOuCle("WinExtraProfesseurs"), TraduireOuCle("WinExtraFermer"));
  if (choisis.size() != 1) return;
  extraireConseils([&](IConseilsExtraction& conseils) {
    MarquerConseilsDeSession(session, false);
    for (const std::uint32_t cours : conseils.CoursConseilsDuProfesseur(choisis.front()))
      if (const std::uint32_t conseil = conseils.ConseilDeSessionEtCours(session, cours))
        conseils.MarquerConseil(conseil, true);
  });
}

}  // namespace brevanor
