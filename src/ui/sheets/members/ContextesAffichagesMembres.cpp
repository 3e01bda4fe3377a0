#include "ui/sheets/members/ContextesAffichagesMembres.h"

#include "app/application/ApplicationClientServeur.h"
#include "kernel/Traduire.h"
#include "model/reference/LibellesRessources.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/displays/Affichages.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/windows/Messages.h"
#include "ui/resources/CommandesClasses.h"
#include "ui/resources/ModuleListes.h"
#include "ui/resources/models/ModificationsListes.h"

namespace brevanor {

namespace {

// The displays work on the main base.
constexpr std::int32_t camBase = 0;

TypeInfosListe* camInfos(std::uint8_t genreAffichage) {
  if (ContexteKit() == nullptr || genreAffichage >= NombreGenresAffichage) return nullptr;
  return &SelectionsParGenre()[genreAffichage];
}

TModuleListesApplication* camListes(const TApplicationClientServeur* application) {
  return application != nullptr ? dynamic_cast<TModuleListesApplication*>(application->ModuleListes()) : nullptr;
}

// The class lists' services of the open base (nil while none is open).
IServicesListeClasses* camServicesClasses(const TApplicationClientServeur* application) {
  TModuleListesApplication* listes = camListes(application);
  if (listes == nullptr || !listes->Contexte().Classes) return nullptr;
  return &listes->Contexte().Classes->ContenuListeClasses.Genre.Servir();
}

struct TcamEnregistres {
  std::unique_ptr<TContexteAffEquipeProgramme> Equipe;
  std::unique_ptr<TContexteAffLiensProgramme> Liens;
};
TcamEnregistres& camEnregistres() {
  static TcamEnregistres e;
  return e;
}

}  // namespace

// --- The shared answers ---------------------------------------------------------------------

template <class IContexte>
std::uint32_t TContexteAffichageMembre<IContexte>::NombreElementsSelectionnes(std::uint8_t genreAffichage) {
  const TypeInfosListe* infos = camInfos(genreAffichage);
  return infos != nullptr && Base() != nullptr ? infos->Selection.Nombre() : 0;
}

template <class IContexte>
bool TContexteAffichageMembre<IContexte>::RessourceElementAffichage(std::uint8_t genreAffichage, std::uint32_t element,
                                                                    std::uint8_t& genre, std::uint32_t& numero) {
  genre = 0;
  numero = 0;
  const TypeInfosListe* infos = camInfos(genreAffichage);
  if (infos == nullptr || Base() == nullptr || element >= infos->Selection.Nombre()) return false;
  const std::uint32_t selectionne = infos->Selection.Element(element + 1);
  TRessourceElement r;
  if (TModuleListesApplication* listes = camListes(Application());
      listes != nullptr &&
      brevanor::RessourceElementAffichage(listes->ContexteModifications(), genreAffichage, selectionne, r) &&
      r.NumeroPropre != 0) {
    genre = r.GenrePropre;
    numero = r.NumeroPropre;
    return true;
  }
  if (!infos->RessourceDElement ||
      !infos->RessourceDElement(selectionne, r.Numero, r.Genre, r.NumeroPropre, r.GenrePropre))
    return false;
  // The element's own resource (a class part's row), else the main one.
  const bool propre = r.NumeroPropre != 0;
  genre = propre ? r.GenrePropre : r.Genre;
  numero = propre ? r.NumeroPropre : r.Numero;
  return numero != 0;
}

template <class IContexte>
TNetBase* TContexteAffichageMembre<IContexte>::Base() {
  TApplicationClientServeur* application = Application();
  return application != nullptr ? application->Contexte().BaseExistante(camBase) : nullptr;
}

template <class IContexte>
std::uint8_t TContexteAffichageMembre<IContexte>::GenreAffichage() {
  return ContexteKit() != nullptr ? GenreAffichageCourant() : 0;
}

template <class IContexte>
bool TContexteAffichageMembre<IContexte>::ModeConsultation() {
  TApplicationClientServeur* application = Application();
  if (application != nullptr && application->EnConsultation()) return true;
  const auto* base = dynamic_cast<const TNetBaseZoK*>(Base());
  return base != nullptr && base->EstEnLectureSeule();
}

template <class IContexte>
bool TContexteAffichageMembre<IContexte>::AfficherParties() {
  IServicesListeClasses* s = camServicesClasses(Application());
  return s != nullptr && s->AfficherPartiesDeClasse();
}

template <class IContexte>
void TContexteAffichageMembre<IContexte>::Informer(const std::string& texte) {
  (void)AfficherMessage(false, texte, {}, 0, MDBOk);
}

template class TContexteAffichageMembre<IContexteAffEquipe>;
template class TContexteAffichageMembre<IContexteAffLiens>;

// --- The teaching team ------------------------------------------------------------------------

TContexteAffEquipeProgramme::TContexteAffEquipeProgramme(TSourceApplicationMembres source)
    : TContexteAffichageMembre(std::move(source)), Logique(std::make_unique<TProfPrincipalEquipe>(Nomination)) {}

TContexteAffEquipeProgramme::~TContexteAffEquipeProgramme() = default;

bool TContexteAffEquipeProgramme::Fonction(std::string_view cle) { return !Fonctionnalite || Fonctionnalite(cle); }

bool TContexteAffEquipeProgramme::GestionProfPrincipal() { return Fonction("GestionProfPrincipal"); }

bool TContexteAffEquipeProgramme::GestionCivilite() { return Fonction("GestionCivilite"); }

std::string TContexteAffEquipeProgramme::LibelleRessource(std::uint8_t genre, std::uint32_t numero) {
  TNetBase* base = Base();
  return base != nullptr ? TLibellesRessources(base).LibelleRessource(genre, numero, 2, 0) : std::string();
}

IProfPrincipalEquipe& TContexteAffEquipeProgramme::LogiqueProfPrincipal() {
  Nomination.Base = Base();
  Nomination.Consultation = ModeConsultation();
  Nomination.Conseils = nullptr;
  Nomination.AfficherConfirmations = true;
  if (TModuleListesApplication* listes = camListes(Application())) {
    Nomination.AfficherConfirmations = listes->ContexteModifications().AfficherConfirmations;
    if (auto* classes = dynamic_cast<TServicesCommandesClassesKit*>(listes->CommandesClasses().Services))
      Nomination.Conseils = classes->ProfPrincipal.Conseils;
  }
  Nomination.Questions = &Questions;
  Nomination.Traduire = [](std::string_view cle) { return TraduireOuCle(cle); };
  return *Logique;
}

bool TContexteAffEquipeProgramme::OngletClassesCourant() {
  TGroupesDeTravailApp* groupes = ContexteKit() != nullptr ? EtatAffichages().Groupes : nullptr;
  return groupes != nullptr && (groupes->EstOngletCourant("ZOK", "CLA") || groupes->EstOngletCourant("ZOKANNUEL", "CLA"));
}

void TContexteAffEquipeProgramme::ActualiserListeClasses() {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true, true, 0, 0);
}

void TContexteAffEquipeProgramme::ActualiserAffichages() {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(false, false, 0, 1);
}

// --- The links ---------------------------------------------------------------------------------

void TContexteAffLiensProgramme::DefinirAfficherParties(bool valeur) {
  if (IServicesListeClasses* s = camServicesClasses(Application())) s->DefinirAfficherPartiesDeClasse(valeur);
}

void TContexteAffLiensProgramme::MettreAJourBoutonComposantes() {
  const TypeInfosListe* infos = camInfos(genreaffichage::Classes);
  if (infos != nullptr && infos->ListeCourante) infos->ListeCourante->MettreAJourBoutonComposantes();
}

void TContexteAffLiensProgramme::ActualiserAffichages() {
  if (ContexteKit() != nullptr) brevanor::ActualiserAffichages(true, true, 0, 0);
}

// --- The registration ---------------------------------------------------------------------------

void EnregistrerAffichagesMembresProgramme(TSourceApplicationMembres source) {
  TcamEnregistres& e = camEnregistres();
  e.Equipe = std::make_unique<TContexteAffEquipeProgramme>(source);
  e.Liens = std::make_unique<TContexteAffLiensProgramme>(std::move(source));
  EnregistrerFicheAffEquipe(*e.Equipe);
  EnregistrerFicheAffLiens(*e.Liens);
}

void RetirerAffichagesMembresProgramme() {
  RetirerFicheAffEquipe();
  RetirerFicheAffLiens();
  TcamEnregistres& e = camEnregistres();
  e.Equipe.reset();
  e.Liens.reset();
}

TContexteAffEquipeProgramme* ContexteAffEquipeProgramme() { return camEnregistres().Equipe.get(); }
TContexteAffLiensProgramme* ContexteAffLiensProgramme() { return camEnregistres().Liens.get(); }

}  // namespace brevanor
