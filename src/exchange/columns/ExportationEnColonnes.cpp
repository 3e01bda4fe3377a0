#include "exchange/columns/ExportationEnColonnes.h"

#include <algorithm>
#include <map>

#include "core/objects/Traduction.h"
#include "platform/Texte.h"
#include "ui/kit/models/Proprietes.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_SortieNonConfigurable{
    "ExportationEnColonnes_RS_SortieNonConfigurable",
    "Ce format de fichier ne peut pas recevoir cet export."};

constexpr std::int32_t LongueurNomDBase = 10;

}  // namespace

// --- The column export ------------------------------------------------------------------

TExportationEnColonnes::TExportationEnColonnes(const TProprietes* options)
    : Options(options != nullptr ? options->Copier() : CreerPossede<TProprietes>()), avecOptions_(options != nullptr) {}

TExportationEnColonnes::~TExportationEnColonnes() = default;

void TExportationEnColonnes::Initialiser() {
  champs_.clear();
  DefinirChamps();
  ColonnesChoisies.clear();
  if (!avecOptions_) {
    for (const auto& [cle, infos] : champs_) ColonnesChoisies.push_back(cle);
    return;
  }
  const std::int32_t nombre = Options->Nombre();
  std::map<std::int32_t, std::string> places;
  for (const auto& [cle, infos] : champs_) {
    TypeValeurProp valeur;
    if (!Options->Trouver(cle, valeur) || valeur.Genre() != tvInteger) continue;
    const std::int32_t position = valeur.Entier();
    if (position >= 0 && position < nombre) places[position] = cle;
  }
  for (const auto& [position, cle] : places) ColonnesChoisies.push_back(cle);
}

bool TExportationEnColonnes::PeutExporter(std::string& message) {
  message.clear();
  return true;
}

const TExportationEnColonnes::TInfosChamps* TExportationEnColonnes::Infos(std::string_view cle) const {
  for (const auto& [c, infos] : champs_) {
    if (MemeTexteSansCasse(c, cle)) return &infos;
  }
  return nullptr;
}

void TExportationEnColonnes::DeclarerChamp(std::string_view cle, const TClasseChampImportExport* classe,
                                           std::string libelle, std::string entete, std::string nomDBase,
                                           std::int32_t largeur) {
  TInfosChamps infos{classe, std::move(libelle), std::move(entete), std::move(nomDBase), largeur};
  if (auto* existant = const_cast<TInfosChamps*>(Infos(cle))) {
    *existant = std::move(infos);
    return;
  }
  champs_.emplace_back(std::string(cle), std::move(infos));
}

std::string TExportationEnColonnes::Cle(int indice) const {
  if (indice < 0 || indice >= NombreChamps()) return {};
  return champs_[static_cast<std::size_t>(indice)].first;
}

const TClasseChampImportExport* TExportationEnColonnes::ClasseDeCle(std::string_view cle) const {
  const TInfosChamps* infos = Infos(cle);
  return infos != nullptr ? infos->ClasseChamp : nullptr;
}

const TClasseChampImportExport* TExportationEnColonnes::ClasseParIndice(int indice) const {
  if (indice < 0 || indice >= NombreChamps()) return nullptr;
  return champs_[static_cast<std::size_t>(indice)].second.ClasseChamp;
}

std::string TExportationEnColonnes::LibelleDeCle(std::string_view cle) const {
  const TInfosChamps* infos = Infos(cle);
  return infos != nullptr ? infos->Libelle : std::string();
}

std::string TExportationEnColonnes::EnteteDeCle(std::string_view cle) const {
  const TInfosChamps* infos = Infos(cle);
  if (infos == nullptr) return {};
  return !infos->Entete.empty() ? infos->Entete : CleSansCasse(infos->Libelle);
}

void TExportationEnColonnes::NomDBaseDeCle(std::string_view cle, std::int32_t longueur, std::string& nom) const {
  const TInfosChamps* infos = Infos(cle);
  if (infos != nullptr && !infos->NomDBase.empty()) {
    nom = infos->NomDBase;
    return;
  }
  nom = platform::PremiersCaracteres(EnteteDeCle(cle), static_cast<std::size_t>(std::max(longueur, 0)));
}

std::int32_t TExportationEnColonnes::LargeurDeCle(std::string_view cle) const {
  const TInfosChamps* infos = Infos(cle);
  return infos != nullptr ? infos->Largeur : 0;
}

TExportationEnColonnes::TInfosChamps* TExportationEnColonnes::DefinirLargeur(std::string_view cle,
                                                                             std::int32_t largeur) {
  auto* infos = const_cast<TInfosChamps*>(Infos(cle));
  if (infos != nullptr) infos->Largeur = largeur;
  return infos;
}

void TExportationEnColonnes::DefinirMaximumProgression(std::int64_t n) {
  if (Progression == nullptr) return;
  Progression->DefinirMaximum(n);
  MaximumProgression = n;
}

int TExportationEnColonnes::Exporter(TSourceExport& sink, IProgressionEchange* progression,
                                     TPossede<TProprietes>* options) {
  TExportConfigurationExterne adaptateur(this);
  adaptateur.Initialiser();
  TCorrespondanceExport correspondance;
  Progression = progression;
  struct TFinDeRun {
    TExportationEnColonnes& e;
    TCorrespondanceExport& c;
    TPossede<TProprietes>* o;
    ~TFinDeRun() {
      if (o != nullptr) c.VersProprietes(*o);
      e.Progression = nullptr;
    }
  } finDeRun{*this, correspondance, options};
  for (const std::string& cle : ColonnesChoisies) {
    if (TChampImportExport* champ = adaptateur.ChampParNom(cle)) correspondance.Ajouter(champ);
  }
  auto* configurable = sink.Comme<ISourceExportConfigurable>();
  if (configurable == nullptr) throw EExceptionImportExport(TexteRessource(RS_SortieNonConfigurable));
  configurable->DefinirExportation(this);
  return adaptateur.Exporter(sink, correspondance);
}

// --- The adapter ------------------------------------------------------------------------

TExportConfigurationExterne::TExportConfigurationExterne(TExportationEnColonnes* exportation)
    : Exportation(exportation) {}

void TExportConfigurationExterne::DefinirChamps() {
  for (int i = 0; i < Exportation->NombreChamps(); ++i) {
    const TClasseChampImportExport* classe = Exportation->ClasseParIndice(i);
    if (classe != nullptr) AjouterChamp(classe->Creer(Exportation->Cle(i), true, "", ""));
  }
}

bool TExportConfigurationExterne::Suivant() {
  const bool suivant = Exportation->Suivant(*this);
  if (IProgressionEchange* progression = Exportation->Progression) {
    if (suivant) {
      progression->Avancer(1);
    } else {
      progression->DefinirValeur(Exportation->MaximumProgression);
    }
  }
  return suivant;
}

// --- The configurable text sinks --------------------------------------------------------

BV_DEFINIR_CLASSE(TSourceExportTxtConfigurationExterne, TSourceExportTxt, ISourceExportConfigurable)
BV_DEFINIR_CLASSE(TSourceExportTxtColonnesFixesConfigurationExterne, TSourceExportTxtColonnesFixes,
                  ISourceExportConfigurable)
BV_DEFINIR_CLASSE(TSourceExportDBase, TSourceExport)
BV_DEFINIR_CLASSE(TSourceExportDBaseConfigurationExterne, TSourceExportDBase, ISourceExportConfigurable)

void TSourceExportTxtConfigurationExterne::EnteteColonne(const std::string& nom, std::string& texte) {
  texte = exportation_ != nullptr ? exportation_->EnteteDeCle(nom) : nom;
}

std::int32_t TSourceExportTxtColonnesFixesConfigurationExterne::LargeurColonne(const std::string& nom) {
  return exportation_ != nullptr ? exportation_->LargeurDeCle(nom) : 0;
}

void TSourceExportTxtColonnesFixesConfigurationExterne::EnteteColonne(const std::string& nom, std::string& texte) {
  texte = exportation_ != nullptr ? exportation_->EnteteDeCle(nom) : nom;
}

// --- The dBase sinks --------------------------------------------------------------------

TSourceExportDBase::TSourceExportDBase(platform::TFlux* flux) : Flux(flux) { contexte_.ModeErreur = 0; }

void TSourceExportDBase::Debut(const TCorrespondanceExport& correspondance) {
  InitialiserFichier(contexte_, "", Fichier);
  noms_.clear();
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    const std::string& nom = correspondance.Champ(i)->Nom;
    std::string entete;
    EnteteColonne(nom, entete);
    AjouterChampDBase(entete, ChampDBaseCaractere, LargeurColonne(nom), 0, Fichier);
    noms_.push_back(Fichier.Champs.back().Nom());
  }
  EcrireEnteteDansFlux(*Flux, Fichier);
}

void TSourceExportDBase::EcrireLigne(const TCorrespondanceExport& correspondance) {
  Fichier.Tampon.assign(Fichier.LongueurEnregistrement(), ' ');
  for (int i = 0; i < correspondance.NombreColonnes() && i < static_cast<int>(noms_.size()); ++i) {
    std::string nom;
    std::string valeur;
    correspondance.ExporterColonne(i, nom, valeur);
    EcrireChaineDBase(Fichier, noms_[static_cast<std::size_t>(i)], valeur, true);
  }
  ++Fichier.NumeroEnregistrement;
  EcrireEnregistrementDansFlux(*Flux, Fichier);
}

void TSourceExportDBase::Fin() { TerminerFlux(*Flux, Fichier); }

std::int32_t TSourceExportDBaseConfigurationExterne::LargeurColonne(const std::string& nom) {
  return exportation_ != nullptr ? exportation_->LargeurDeCle(nom) : 0;
}

void TSourceExportDBaseConfigurationExterne::EnteteColonne(const std::string& nom, std::string& texte) {
  if (exportation_ == nullptr) {
    texte = nom;
    return;
  }
  texte = exportation_->EnteteDeCle(nom);
  if (platform::NombreCaracteres(texte) > static_cast<std::size_t>(LongueurNomDBase)) {
    exportation_->NomDBaseDeCle(nom, LongueurNomDBase, texte);
  }
}

}  // namespace brevanor
