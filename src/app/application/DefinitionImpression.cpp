#include "app/application/DefinitionImpression.h"

#include <algorithm>
#include <exception>

#include "app/application/PreferencesUtilisateur.h"
#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "platform/Flux.h"
#include "ui/kit/models/SauvegardeurProprietes.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TDefinitionImpression, TObject)
BV_DEFINIR_CLASSE(TDefinitionImpressionClientZOK, TDefinitionImpression)

namespace {

constexpr TChaineDeRessource RS_AucuneImprimante{"DefinitionImpression_RS_AucuneImprimante", "Aucune imprimante n'est disponible"};

constexpr std::string_view cleSacImpression = "PropsImpression";
constexpr std::string_view cleSacImpressionCommunes = "PropsImpressionCommunes";
// The display preferences' block of the option sets.
constexpr std::string_view blocPreferencesImpression = "DefinitionsImpression";

// The part without the blanks (characters up to the space) around it.
std::string_view partieSansBlancs(std::string_view partie) {
  const auto blanc = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  while (!partie.empty() && blanc(partie.front())) partie.remove_prefix(1);
  while (!partie.empty() && blanc(partie.back())) partie.remove_suffix(1);
  return partie;
}

TFabriqueCatalogueImpression& fabriqueCatalogueImpression() {
  static TFabriqueCatalogueImpression fabrique;
  return fabrique;
}

// Clears the definition's mail-merge information when the opening ends, whatever the way.
class TFinOuvertureImpression {
 public:
  explicit TFinOuvertureImpression(TDefFormImpression& d) : definition_(d) {}
  ~TFinOuvertureImpression() { definition_.InfosPublipostage = nullptr; }
  TFinOuvertureImpression(const TFinOuvertureImpression&) = delete;
  TFinOuvertureImpression& operator=(const TFinOuvertureImpression&) = delete;

 private:
  TDefFormImpression& definition_;
};

}  // namespace

void TDefFormImpression::Definir(std::string classeFiche, std::string cleProprietes,
                                 std::span<const std::string> chemin) {
  ClasseFiche = std::move(classeFiche);
  CleProprietes = std::move(cleProprietes);
  Chemin.assign(chemin.begin(), chemin.end());
}

bool TDefFormImpression::ContientPartie(std::string_view partie) const {
  return std::find(Chemin.begin(), Chemin.end(), partie) != Chemin.end();
}

bool ImprimanteDisponible(IFenetresImpression* fenetres) {
  if (fenetres == nullptr) return false;
  if (fenetres->ImprimanteInstallee()) return true;
  std::string titre;
  TraduireCle("ImpressionUtilImpressionImpossible", titre);
  fenetres->AfficherInformation(TexteRessource(RS_AucuneImprimante), titre);
  return false;
}

bool ImpressionAutorisee(const IApplicationImpression* application) {
  return application == nullptr || !application->EnConsultation() || application->Droits().AutoriserImpression != 0;
}

TDefinitionImpression::TDefinitionImpression() = default;
TDefinitionImpression::~TDefinitionImpression() = default;

void TDefinitionImpression::EcrireProprietesCommunes(TProprietes& sac) { (void)sac; }
void TDefinitionImpression::LireProprietesCommunes(const TProprietes& sac) { (void)sac; }

TDefinitionImpression* TDefinitionImpression::Declarer() { return this; }

void TDefinitionImpression::ViderProprietes() {
  for (TEntreeProprietes& e : proprietes_) e.Proprietes.reset();
}

void TDefinitionImpression::DeclarerImpression(std::string classeFiche, std::span<const std::string> chemin,
                                               std::string cleProprietes) {
  auto definition = std::make_unique<TDefFormImpression>();
  definition->Definir(std::move(classeFiche), cleProprietes, chemin);
  definitions_.push_back({JoindreChemin(chemin), std::move(definition)});
  DeclarerProprietes(cleProprietes);
}

void TDefinitionImpression::DeclarerImpression(std::string classeFiche, std::initializer_list<std::string> chemin,
                                               std::string cleProprietes) {
  DeclarerImpression(std::move(classeFiche), std::span<const std::string>(chemin.begin(), chemin.size()),
                     std::move(cleProprietes));
}

std::string TDefinitionImpression::JoindreChemin(std::span<const std::string> chemin) {
  std::string cle;
  for (std::size_t i = 0; i < chemin.size(); ++i) {
    if (i > 0) cle += '.';
    cle += partieSansBlancs(chemin[i]);
  }
  return cle;
}

void TDefinitionImpression::DeclarerProprietes(const std::string& nom) {
  if (nom.empty() || nom == AucunePropriete) return;
  const bool present = std::any_of(proprietes_.begin(), proprietes_.end(),
                                   [&](const TEntreeProprietes& e) { return e.Nom == nom; });
  if (!present) proprietes_.push_back({nom, nullptr});
}

TProprietes* TDefinitionImpression::ProprietesParNom(std::string_view nom) {
  for (TEntreeProprietes& e : proprietes_) {
    if (e.Nom != nom) continue;
    if (!e.Proprietes) e.Proprietes = CreerPossede<TProprietes>();
    return e.Proprietes.get();
  }
  return nullptr;
}

TDefFormImpression* TDefinitionImpression::TrouverDefinition(std::string_view cle) {
  const auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const auto egales = [&](std::string_view a) {
    return std::equal(a.begin(), a.end(), cle.begin(), cle.end(),
                      [&](char x, char y) { return minuscule(x) == minuscule(y); });
  };
  for (TEntreeDefinition& e : definitions_)
    if (egales(e.Cle)) return e.Definition.get();
  return nullptr;
}

bool TDefinitionImpression::OuvrirImpression(const std::string& cle, TObject* infosPublipostage) {
  TDefFormImpression* definition = TrouverDefinition(cle);
  // A publication writes web pages: it needs no printer.
  const bool publication = definition != nullptr && definition->ContientPartie(CleImpressionPublication);
  if (!publication && !ImprimanteDisponible(Fenetres)) return false;
  // Every caller is held to the consultation rights, not only those that ask first.
  if (!ImpressionAutorisee(Application)) return false;
  if (definition == nullptr || definition->ClasseFiche.empty()) return false;
  TProprietes* proprietes =
      definition->CleProprietes != AucunePropriete ? ProprietesParNom(definition->CleProprietes) : nullptr;
  const TFinOuvertureImpression fin(*definition);
  definition->InfosPublipostage = infosPublipostage;
  const bool debug = Application != nullptr && Application->OptionDebug(OptionDebugInfosFiche);
  const std::string nom = definition->CleProprietes;
  return Fenetres->OuvrirFiche(*definition, proprietes, [&] {
    if (debug) BoiteDebug(cle, nom, proprietes);
  });
}

void TDefinitionImpression::BoiteDebug(const std::string& cle, const std::string& nom, TProprietes* proprietes) {
  const std::string lignes = "-Adresse : " + cle + "\r\n" + "-Clé : " + nom + "\r\n";
  if (proprietes != nullptr && proprietes->Nombre() > 0) {
    if (Fenetres->Confirmer(lignes + "Reinitialiser les options de la fiche ?", "DEBUG")) proprietes->Vider();
  } else {
    Fenetres->AfficherInformation(lignes, "DEBUG");
  }
}

bool TDefinitionImpression::ImprimerAffichageCourant(bool testSeulement) {
  std::string cle;
  if (!ImpressionAutorisee(Application) || Application == nullptr || !Application->CleAffichageCourant(cle)) return false;
  if (TrouverDefinition(cle) == nullptr) return false;
  if (testSeulement) return true;
  return OuvrirImpression(cle, nullptr);
}

bool TDefinitionImpression::ImprimerParChemin(std::span<const std::string> chemin, TObject* infosPublipostage) {
  if (!ImprimanteDisponible(Fenetres) || !ImpressionAutorisee(Application)) return false;
  const std::string cle = JoindreChemin(chemin);
  if (TrouverDefinition(cle) == nullptr) return false;
  return OuvrirImpression(cle, infosPublipostage);
}

bool TDefinitionImpression::ImprimerParChemin(std::initializer_list<std::string> chemin, TObject* infosPublipostage) {
  return ImprimerParChemin(std::span<const std::string>(chemin.begin(), chemin.size()), infosPublipostage);
}

bool TDefinitionImpression::PublierAffichageCourant() {
  std::string cle;
  if (!ImpressionAutorisee(Application) || Application == nullptr || !Application->CleAffichageCourant(cle)) return false;
  const std::string parties[] = {std::string(CleImpressionPublication), cle};
  const std::string publication = JoindreChemin(parties);
  if (TrouverDefinition(publication) == nullptr) return false;
  return OuvrirImpression(publication, nullptr);
}

bool TDefinitionImpression::SauvegarderProprietes(platform::TFlux& flux) {
  try {
    auto sac = CreerPossede<TProprietes>();
    auto impression = CreerPossede<TProprietes>();
    auto communes = CreerPossede<TProprietes>();
    EcrireProprietesCommunes(*communes);
    impression->Ajouter(cleSacImpressionCommunes, ValeurPropProprietes(std::move(communes)));
    for (const TEntreeProprietes& e : proprietes_)
      if (e.Proprietes) impression->Ajouter(e.Nom, ValeurPropProprietes(e.Proprietes->Copier()));
    sac->Ajouter(cleSacImpression, ValeurPropProprietes(std::move(impression)));
    TSauvegardeurTLV::EcrireTLV(sac.get(), flux);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TDefinitionImpression::ChargerProprietes(platform::TFlux& flux) {
  try {
    auto sac = CreerPossede<TProprietes>();
    (void)TSauvegardeurTLV::LireTLV(*sac, flux);  // entries of unknown kinds are dropped
    TypeValeurProp valeur;
    if (!sac->Trouver(cleSacImpression, valeur) || valeur.Genre() != tvProprietes) return true;
    TProprietes& impression = *valeur.Proprietes();
    TypeValeurProp communes;
    if (impression.Trouver(cleSacImpressionCommunes, communes) && communes.Genre() == tvProprietes)
      LireProprietesCommunes(*communes.Proprietes());
    for (TEntreeProprietes& e : proprietes_) {
      e.Proprietes.reset();
      if (!e.Nom.empty()) e.Proprietes = impression.Extraire(e.Nom);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

TFabriqueCatalogueImpression InstallerCatalogueImpression(TFabriqueCatalogueImpression fabrique) {
  return std::exchange(fabriqueCatalogueImpression(), std::move(fabrique));
}

TDefinitionImpressionClientZOK::TDefinitionImpressionClientZOK() = default;
TDefinitionImpressionClientZOK::~TDefinitionImpressionClientZOK() = default;

void TDefinitionImpressionClientZOK::EcrireProprietesCommunes(TProprietes& sac) {
  if (catalogue_) catalogue_->EcrireProprietesCommunes(sac);
}

void TDefinitionImpressionClientZOK::LireProprietesCommunes(const TProprietes& sac) {
  if (catalogue_) catalogue_->LireProprietesCommunes(sac);
}

TDefinitionImpression* TDefinitionImpressionClientZOK::Declarer() {
  if (!catalogue_ && fabriqueCatalogueImpression()) catalogue_ = fabriqueCatalogueImpression()();
  if (catalogue_) catalogue_->Declarer(*this);
  return this;
}

void TDefinitionImpressionClientZOK::ViderProprietes() {
  TDefinitionImpression::ViderProprietes();
  if (catalogue_) catalogue_->ViderProprietesCommunes();
}

TImpressionsApplication::TImpressionsApplication(IApplicationImpression* application, IFenetresImpression* fenetres)
    : application_(application), fenetres_(fenetres) {}

TImpressionsApplication::~TImpressionsApplication() { RendreBlocPreferences(); }

const TClasse& TImpressionsApplication::ClasseDefinitionImpression() const {
  return TDefinitionImpression::ClasseStatique();
}

TDefinitionImpression& TImpressionsApplication::DefinitionImpression() {
  if (!registre_) {
    TPossede<TObject> objet(ClasseDefinitionImpression().CreerVierge());
    auto* registre = dynamic_cast<TDefinitionImpression*>(objet.get());
    if (registre == nullptr) throw std::logic_error("ClasseDefinitionImpression");
    (void)objet.release();
    registre_.reset(registre);
    registre_->Application = application_;
    registre_->Fenetres = fenetres_;
  }
  return *registre_;
}

void TImpressionsApplication::Initialiser() {
  (void)DefinitionImpression().Declarer();
  if (blocRemplace_) return;
  const auto& blocs = BlocsPreferences();
  const auto ancien = std::find_if(blocs.begin(), blocs.end(),
                                   [](const TBlocPreferences& b) { return b.Nom == blocPreferencesImpression; });
  if (ancien == blocs.end()) return;
  blocRemplace_ = std::make_unique<TBlocPreferences>(*ancien);
  TBlocPreferences bloc = *blocRemplace_;
  bloc.Defaut = [this, defaut = bloc.Defaut](TPreferencesUtilisateur& p) {
    defaut(p);
    DefinitionImpression().ViderProprietes();
  };
  bloc.Ecrire = [this](TEcrivainPreferences& e, const TPreferencesUtilisateur&) {
    std::vector<std::uint8_t> image;
    if (!ImageProprietes(image)) return false;
    e.BlocLong(image);
    return true;
  };
  bloc.Lire = [this, lire = bloc.Lire](TLecteurPreferences& l, TPreferencesUtilisateur& p) {
    if (!l.GetContexte().DefinitionsImpressionExistent) return lire(l, p);
    if (!l.BlocLong(p.DefinitionsImpression)) return false;
    if (!LireImageProprietes(p.DefinitionsImpression)) DefinitionImpression().ViderProprietes();
    return true;
  };
  (void)EnregistrerBlocPreferences(std::move(bloc));
}

void TImpressionsApplication::Terminer() {
  RendreBlocPreferences();
  registre_.reset();
}

void TImpressionsApplication::RendreBlocPreferences() {
  if (blocRemplace_) (void)EnregistrerBlocPreferences(std::move(*std::exchange(blocRemplace_, nullptr)));
}

bool TImpressionsApplication::ImageProprietes(std::vector<std::uint8_t>& image) {
  platform::TFluxMemoire flux;
  if (!DefinitionImpression().SauvegarderProprietes(flux)) return false;
  image = flux.Octets();
  return true;
}

bool TImpressionsApplication::LireImageProprietes(std::span<const std::uint8_t> image) {
  if (image.empty()) {
    DefinitionImpression().ViderProprietes();
    return true;
  }
  platform::TFluxMemoire flux(std::vector<std::uint8_t>(image.begin(), image.end()));
  return DefinitionImpression().ChargerProprietes(flux);
}

bool TImpressionsApplication::ImprimerAffichageCourant(bool testSeulement) {
  return DefinitionImpression().ImprimerAffichageCourant(testSeulement);
}

bool TImpressionsApplication::OuvrirImpression(const std::string& cle, TObject* infosPublipostage) {
  return DefinitionImpression().OuvrirImpression(cle, infosPublipostage);
}

}  // namespace brevanor
