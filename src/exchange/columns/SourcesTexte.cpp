#include "exchange/columns/SourcesTexte.h"

#include <algorithm>

#include "core/objects/Format.h"
#include "core/objects/MethodesChaine.h"
#include "core/objects/Traduction.h"
#include "platform/FichiersPartages.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ImportApresFin{"ImportExport_RS_ImportApresFin",
                                               "Import demandé après fin des données"};
constexpr TChaineDeRessource RS_LigneTropLongue{"ImportExport_RS_LigneTropLongue", "Ligne %d trop longue"};
constexpr TChaineDeRessource RS_FichierTropVolumineux{
    "ImportExport_RS_FichierTropVolumineux", "Le fichier dépasse la taille maximale de %d Mo."};

constexpr std::string_view MarqueUtf8 = "\xEF\xBB\xBF";

}  // namespace

// --- Reader -----------------------------------------------------------------------------

TTextStreamReader::TTextStreamReader(platform::TFlux* flux, std::int32_t tailleTampon)
    : flux_(flux), tailleTampon_(std::max<std::int32_t>(tailleTampon, 2)) {
  Recommencer();
}

void TTextStreamReader::VerifierTaille() const {
  if (Taille() > TailleMaximaleFichierTexte) {
    throw EExceptionFichierTropVolumineux(TexteRessourceFormate(RS_FichierTropVolumineux,
                                                   {static_cast<int>(TailleMaximaleFichierTexte >> 20)}));
  }
}

void TTextStreamReader::Recommencer() {
  VerifierTaille();
  tampon_.clear();
  nombreLectures_ = 0;
  numeroLigne_ = 0;
  tropLongue_ = false;
  utf8_ = false;
  debut_ = 0;
  if (Taille() == 0) {
    finAtteinte_ = true;
    position_ = 0;
    return;
  }
  finAtteinte_ = false;
  position_ = 1;
  flux_->FixerPosition(0);
  char marque[3] = {};
  if (Taille() >= 3 && flux_->Lire(marque, 3) == 3 && std::string_view(marque, 3) == MarqueUtf8) {
    utf8_ = true;
    debut_ = 3;
  }
  flux_->FixerPosition(debut_);
  if (Taille() == debut_) {
    finAtteinte_ = true;
    position_ = 0;
  }
}

void TTextStreamReader::Ajouter(std::string_view morceau, std::string& ligne) {
  if (tropLongue_) return;
  if (ligne.size() + morceau.size() > TailleMaximaleLigneTexte) {
    tropLongue_ = true;
    ligne.clear();
    ligne.shrink_to_fit();
    return;
  }
  ligne.append(morceau);
}

std::string TTextStreamReader::EnTexte(std::string&& octets) const {
  return utf8_ ? std::move(octets) : platform::DepuisAnsi(octets);
}

void TTextStreamReader::LireLigne(std::string& ligne) {
  std::string octets;
  tropLongue_ = false;
  bool lue = false;
  while (position_ > 0) {
    if (position_ > tampon_.size()) {
      std::int64_t reste = flux_->Taille() - flux_->Position();
      if (reste <= 0) {
        position_ = 0;
        break;
      }
      std::int64_t n = std::min<std::int64_t>(tailleTampon_, reste);
      finAtteinte_ = tailleTampon_ >= reste;
      tampon_.resize(static_cast<std::size_t>(n));
      if (flux_->Lire(tampon_.data(), n) != n) throw platform::EErreurFlux("Erreur de lecture du flux");
      position_ = 1;
      ++nombreLectures_;
    }
    lue = true;
    std::size_t depuis = position_ - 1;
    std::size_t fin = tampon_.find("\r\n", depuis);
    if (fin != std::string::npos) {
      Ajouter(std::string_view(tampon_).substr(depuis, fin - depuis), octets);
      position_ = fin + 3;
      break;
    }
    if (!finAtteinte_ && tampon_.back() == '\r') {
      Ajouter(std::string_view(tampon_).substr(depuis, tampon_.size() - 1 - depuis), octets);
      flux_->Deplacer(-1, platform::TOrigine::Courant);
    } else {
      Ajouter(std::string_view(tampon_).substr(depuis), octets);
    }
    position_ = tampon_.size() + 1;
  }
  if (lue) ++numeroLigne_;
  ligne = EnTexte(std::move(octets));
}

void TTextStreamReader::EcrireLigne(std::string_view ligne) {
  std::string octets;
  if (flux_->Taille() > 0) octets = "\r\n";
  octets += platform::VersAnsi(ligne);
  if (flux_->Ecrire(octets.data(), static_cast<std::int64_t>(octets.size())) !=
      static_cast<std::int64_t>(octets.size())) {
    throw platform::EErreurFlux("Erreur d'écriture dans le flux");
  }
}

bool TTextStreamReader::FinDeFlux() const { return position_ == 0 || (finAtteinte_ && position_ > tampon_.size()); }

std::int64_t TTextStreamReader::Taille() const { return flux_ != nullptr ? flux_->Taille() : 0; }

std::int64_t TTextStreamReader::PositionCourante() const {
  if (flux_ == nullptr) return 0;
  if (FinDeFlux()) return Taille();
  return debut_ + static_cast<std::int64_t>(position_) + static_cast<std::int64_t>(nombreLectures_ - 1) * tailleTampon_;
}

namespace {

// Walks the stream from the reader's start in chunks and hands every line (the platform's
// splitting) to the visitor, which answers false to stop.
// Only a walk that keeps the lines holds their text; a count drops it as it comes.
template <bool Garder, class F>
void ParcourirLignes(platform::TFlux* flux, std::int64_t debut, F&& visiter) {
  std::int64_t position = flux->Position();
  flux->FixerPosition(debut);
  std::string morceau(64 * 1024, '\0');
  std::string ligne;
  bool enCours = false, apresCR = false;
  for (;;) {
    std::int64_t lu = flux->Lire(morceau.data(), static_cast<std::int64_t>(morceau.size()));
    if (lu <= 0) break;
    for (std::int64_t i = 0; i < lu; ++i) {
      char c = morceau[static_cast<std::size_t>(i)];
      if (c == '\n' && apresCR) {
        apresCR = false;
        continue;
      }
      apresCR = c == '\r';
      if (c == '\r' || c == '\n') {
        visiter(std::move(ligne));
        ligne.clear();
        enCours = false;
      } else {
        if constexpr (Garder) ligne += c;
        enCours = true;
      }
    }
  }
  if (enCours) visiter(std::move(ligne));
  flux->FixerPosition(position);
}

}  // namespace

void TTextStreamReader::ChargerDans(std::vector<std::string>& liste) const {
  liste.clear();
  if (flux_ == nullptr) return;
  VerifierTaille();
  ParcourirLignes<true>(flux_, debut_, [&](std::string&& l) { liste.push_back(EnTexte(std::move(l))); });
}

std::int32_t TTextStreamReader::NombreLignes() const {
  if (flux_ == nullptr) return 0;
  VerifierTaille();
  std::int32_t n = 0;
  ParcourirLignes<false>(flux_, debut_, [&](std::string&&) { ++n; });
  return n;
}

// --- Delimited lines --------------------------------------------------------------------

bool DecouperLigneDelimitee(std::string_view ligne, char separateur, std::vector<std::string>& valeurs,
                            std::size_t maximum) {
  valeurs.clear();
  std::size_t p = 0;
  const std::size_t n = ligne.size();
  while (p < n) {
    if (valeurs.size() >= maximum) return false;
    std::string valeur;
    if (ligne[p] == '"') {
      ++p;
      while (p < n) {
        if (ligne[p] == '"') {
          if (p + 1 < n && ligne[p + 1] == '"') {
            valeur += '"';
            p += 2;
            continue;
          }
          ++p;
          break;
        }
        valeur += ligne[p++];
      }
    } else {
      std::size_t debut = p;
      while (p < n && ligne[p] != separateur) ++p;
      valeur.assign(ligne.substr(debut, p - debut));
    }
    valeurs.push_back(std::move(valeur));
    if (p < n && ligne[p] == separateur) {
      ++p;
      if (p == n) {
        if (valeurs.size() >= maximum) return false;
        valeurs.emplace_back();
      }
    }
  }
  return true;
}

std::string JoindreLigneDelimitee(const std::vector<std::string>& valeurs, char separateur) {
  if (valeurs.size() == 1 && valeurs.front().empty()) return "\"\"";
  std::string ligne;
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    if (i > 0) ligne += separateur;
    const std::string& v = valeurs[i];
    if (v.find_first_of(std::string{'"', separateur}) == std::string::npos) {
      ligne += v;
      continue;
    }
    ligne += '"';
    for (char c : v) {
      if (c == '"') ligne += '"';
      ligne += c;
    }
    ligne += '"';
  }
  return ligne;
}

std::string AjusterLargeur(std::string_view texte, std::int32_t largeur) {
  if (largeur <= 0) return {};
  return TMethodesChaine::CompleterAvecEspaces(platform::PremiersCaracteres(texte, static_cast<std::size_t>(largeur)),
                                               largeur);
}

// --- Import source ----------------------------------------------------------------------

BV_DEFINIR_CLASSE(TSourceImportTxt, TSourceImport)

TSourceImportTxt::TSourceImportTxt(platform::TFlux* flux, char separateur, std::int32_t lignesIgnorees)
    : Lecteur(std::make_unique<TTextStreamReader>(flux, 1024)),
      Separateur(separateur),
      LignesIgnorees(lignesIgnorees) {}

void TSourceImportTxt::IgnorerLignes() {
  std::string ligne;
  for (std::int32_t i = 0; i < LignesIgnorees && !Lecteur->FinDeFlux(); ++i) Lecteur->LireLigne(ligne);
}

void TSourceImportTxt::Debut() {
  if (reglages_ != nullptr) reglages_->ChoisirReglagesRegionaux(false, 1024);
  Lecteur->Recommencer();
  if (Progression != nullptr) {
    Progression->DefinirMaximum(Lecteur->Taille());
    Progression->DefinirValeur(0);
  }
  IgnorerLignes();
  LignesLues = 0;
}

bool TSourceImportTxt::LigneDisponible() {
  if (MaximumLignes != -1 && MaximumLignes < LignesLues) return false;
  return !Lecteur->FinDeFlux();
}

void TSourceImportTxt::LireValeurs(std::vector<std::string>& valeurs) {
  std::string ligne;
  Lecteur->LireLigne(ligne);
  if (Lecteur->LigneTropLongue() || !DecouperLigneDelimitee(ligne, Separateur, valeurs)) {
    valeurs.clear();
    throw EExceptionImportExport(TexteRessourceFormate(RS_LigneTropLongue, {Lecteur->NumeroLigne()}));
  }
}

void TSourceImportTxt::ImporterLigne(const TCorrespondanceImport& correspondance) {
  if (!LigneDisponible()) throw EExceptionImportExport(TexteRessource(RS_ImportApresFin));
  struct TFinLigne {
    TSourceImportTxt& s;
    ~TFinLigne() {
      if (s.Progression != nullptr) s.Progression->DefinirValeur(s.Lecteur->PositionCourante());
      ++s.LignesLues;
    }
  } fin{*this};
  std::vector<std::string> valeurs;
  LireValeurs(valeurs);
  static const std::string vide;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    const std::string& valeur = i < static_cast<int>(valeurs.size()) ? valeurs[static_cast<std::size_t>(i)] : vide;
    const std::string& nom = i < NombreColonnes() ? Colonnes[static_cast<std::size_t>(i)] : vide;
    correspondance.ImporterColonne(nom, valeur);
  }
}

void TSourceImportTxt::LireColonnes(std::unique_ptr<TCorrespondanceImport>& correspondance) {
  Lecteur->Recommencer();
  IgnorerLignes();
  if (Lecteur->FinDeFlux()) return;
  std::vector<std::string> valeurs;
  LireValeurs(valeurs);
  for (std::size_t i = 0; i < valeurs.size(); ++i) {
    if (i == 0) {
      Colonnes.clear();
      if (correspondance == nullptr) {
        correspondance = std::make_unique<TCorrespondanceImport>();
      } else {
        correspondance->Vider();
      }
    }
    Colonnes.push_back(std::to_string(i + 1));
    correspondance->Associer(Colonnes.back(), nullptr);
  }
}

void TSourceImportTxt::NomColonne(int indice, std::string& nom) const {
  nom = indice >= 0 && indice < NombreColonnes() ? Colonnes[static_cast<std::size_t>(indice)] : std::string();
}

// --- Export sinks -----------------------------------------------------------------------

namespace {

// The name of a column's field, for its head: the head line needs no value, so that it
// never fails for a field that has no record yet.
std::string NomDeColonne(const TCorrespondanceExport& correspondance, int indice) {
  const TChampImportExport* champ = correspondance.Champ(indice);
  return champ != nullptr ? champ->Nom : std::string();
}

}  // namespace

BV_DEFINIR_CLASSE(TSourceExportTxt, TSourceExport)
BV_DEFINIR_CLASSE(TSourceExportTxtColonnesFixes, TSourceExport)

TSourceExportTxt::TSourceExportTxt(platform::TFlux* flux, char separateur)
    : Lecteur(std::make_unique<TTextStreamReader>(flux, 1024)), Separateur(separateur) {}

void TSourceExportTxt::Debut(const TCorrespondanceExport& correspondance) {
  if (!AvecEntete) return;
  std::vector<std::string> entetes;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    std::string texte;
    EnteteColonne(NomDeColonne(correspondance, i), texte);
    entetes.push_back(std::move(texte));
  }
  Lecteur->EcrireLigne(JoindreLigneDelimitee(entetes, Separateur));
}

void TSourceExportTxt::EcrireLigne(const TCorrespondanceExport& correspondance) {
  std::vector<std::string> valeurs;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    std::string nom, valeur;
    correspondance.ExporterColonne(i, nom, valeur);
    valeurs.push_back(std::move(valeur));
  }
  Lecteur->EcrireLigne(JoindreLigneDelimitee(valeurs, Separateur));
}

TSourceExportTxtColonnesFixes::TSourceExportTxtColonnesFixes(platform::TFlux* flux)
    : Lecteur(std::make_unique<TTextStreamReader>(flux, 1024)) {}

void TSourceExportTxtColonnesFixes::Debut(const TCorrespondanceExport& correspondance) {
  if (!AvecEntete) return;
  std::string ligne;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    const std::string nom = NomDeColonne(correspondance, i);
    std::string texte;
    EnteteColonne(nom, texte);
    ligne += AjusterLargeur(texte, LargeurColonne(nom));
  }
  Lecteur->EcrireLigne(ligne);
}

void TSourceExportTxtColonnesFixes::EcrireLigne(const TCorrespondanceExport& correspondance) {
  std::string ligne;
  for (int i = 0; i < correspondance.NombreColonnes(); ++i) {
    std::string nom, valeur;
    correspondance.ExporterColonne(i, nom, valeur);
    ligne += AjusterLargeur(valeur, LargeurColonne(nom));
  }
  Lecteur->EcrireLigne(ligne);
}

// --- Output file ------------------------------------------------------------------------

void TFichierSortie::Enregistrer(const std::string& chemin, const std::string& sauvegarde) const {
  const auto& octets = flux_.Octets();
  auto resultat = platform::RemplacerFichierSur(
      chemin, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), sauvegarde);
  if (!resultat.Reussi()) throw platform::EErreurFlux(platform::TexteErreurSysteme(resultat.Erreur));
}

}  // namespace brevanor
