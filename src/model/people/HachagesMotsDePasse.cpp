#include "model/people/HachagesMotsDePasse.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/services/Cryptage.h"
#include "core/services/Qo.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/TableGenre.h"
#include "netbase/NetBase.h"
#include "platform/MotsDePasse.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

using TMdp = TypeMotDePasse;

enum : std::uint8_t { mdpIdent, mdpResponsable, mdpInfos, mdpHachage, mdpUtilisateur };
constexpr std::array mdpChamps{
    ChampEntier("Ident", offsetof(TMdp, Ident), 0),
    ChampReference("Responsable", offsetof(TMdp, Responsable), 4, "RESPONSABLE", "Responsable référencé inexistant", 11),
    ChampReference("InfosProfesseur", offsetof(TMdp, InfosProfesseur), 8, "INFOSPROFESSEUR",
                   "InfosProfesseur inexistant", 11),
    ChampTexte("Hachage", offsetof(TMdp, Hachage), 12, LongueurHachageStocke),
    ChampReference("Utilisateur", offsetof(TMdp, Utilisateur), 136, "UTILISATEUR", "Utilisateur inexistant", 11),
};
constexpr std::array<std::uint8_t, 3> mdpCle3{mdpResponsable, mdpInfos, mdpUtilisateur};
constexpr std::array mdpIndex{TIndexGenre{3, mdpCle3, true}};
// A record of no owner, or of both, names nothing to check: it goes.
bool mdpUnProprietaire(TNetGenre*, const void* article) {
  const auto& a = *static_cast<const TMdp*>(article);
  const int proprietaires = (a.Responsable != 0) + (a.InfosProfesseur != 0) + (a.Utilisateur != 0);
  return proprietaires == 1 && platform::EstHachage(LireTexteCourt(&a.Hachage));
}
constexpr std::array mdpVerif{
    TVerificateurGenre{.Champ = mdpResponsable, .ClasseCorrection = "TOrdreSupprimerMotDePasse",
                       .SupprimerSiIncurable = true},
    TVerificateurGenre{.Champ = mdpInfos, .ClasseCorrection = "TOrdreSupprimerMotDePasse", .SupprimerSiIncurable = true},
    TVerificateurGenre{.Champ = mdpUtilisateur, .ClasseCorrection = "TOrdreSupprimerMotDePasse",
                       .SupprimerSiIncurable = true},
    TVerificateurGenre{.Champ = mdpHachage, .ClasseCorrection = "TOrdreSupprimerMotDePasse",
                       .SupprimerSiIncurable = true, .Correct = &mdpUnProprietaire,
                       .Entete = "Hachage incorrect pour le MotDePasse "},
};
// Neither the hash nor its length is shown.
std::string mdpTexteDump(TNetGenre*, const void* article) {
  return static_cast<const TMdp*>(article)->Hachage.Longueur != 0 ? "*****" : "";
}
constexpr std::array mdpDump{TElementDump{"Responsable = %d;", mdpResponsable},
                             TElementDump{"InfosProfesseur = %d;", mdpInfos},
                             TElementDump{"Utilisateur = %d;", mdpUtilisateur},
                             TElementDump{.Format = "Hachage = '%s';", .Champ = mdpHachage, .TexteArticle = &mdpTexteDump}};

using F = FormeOrdre;
constexpr std::span<const TChampGenre> mdpC{mdpChamps};
constinit const TClasseOrdreGenre mdpOrdres[] = {
    {"TOrdreCreerMotDePasseSurModele", &GenreMotDePasse, mdpC, F::CreerSurModele},
    {"TOrdreSupprimerMotDePasse", &GenreMotDePasse, mdpC, F::Supprimer},
    {"TOrdreSupprimerTableauDeMotsDePasse", &GenreMotDePasse, mdpC, F::SupprimerTableau, -1, nullptr,
     "TOrdreSupprimerMotDePasse"},
};

TMdp mdpCle(ProprietaireMotDePasse g, std::uint32_t proprietaire) {
  TMdp cle;
  switch (g) {
    case ProprietaireMotDePasse::Responsable: cle.Responsable = proprietaire; break;
    case ProprietaireMotDePasse::InfosProfesseur: cle.InfosProfesseur = proprietaire; break;
    case ProprietaireMotDePasse::Utilisateur: cle.Utilisateur = proprietaire; break;
  }
  return cle;
}

}  // namespace

constinit const TGenreTable GenreMotDePasse{
    .Nom = "MOTDEPASSE",
    .ClasseTable = "TNetMotDePasse",
    .Module = ModuleMotDePasse,
    .TailleMemoire = sizeof(TMdp),
    .TailleReseau = 140,
    .Champs = mdpChamps,
    .Index = mdpIndex,
    .Verificateurs = mdpVerif,
    .Dump = mdpDump,
    .Fusion = FusionGenre::ParCle,
    .Ordres = mdpOrdres,
    .Droit = DroitOrdre::Administration,
};

TNetGenre* TMotDePasseHache::Table(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, GenreMotDePasse.Nom);
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

std::uint32_t TMotDePasseHache::Numero(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire) {
  TNetGenre* t = Table(base);
  if (t == nullptr || proprietaire == 0) return 0;
  const TMdp cle = mdpCle(genre, proprietaire);
  return t->ChercherCle(3, &cle);
}

bool TMotDePasseHache::EstDefini(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire) {
  return Numero(base, genre, proprietaire) != 0;
}

std::string TMotDePasseHache::Hachage(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire) {
  const std::uint32_t n = Numero(base, genre, proprietaire);
  TMdp a;
  return n != 0 && TypeQo::LireArticle(Table(base)->Curseur(), n, &a) ? LireTexteCourt(&a.Hachage) : std::string();
}

bool TMotDePasseHache::Verifier(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire,
                                std::string_view motDePasse) {
  const std::string h = Hachage(base, genre, proprietaire);
  if (h.empty()) return platform::VerificationFactice(motDePasse);
  return platform::VerifierMotDePasse(h, motDePasse);
}

std::string TMotDePasseHache::TexteAffiche(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire) {
  return EstDefini(base, genre, proprietaire) ? "*****" : "";
}

TResultat* TMotDePasseHache::Ecrire(TNetBase* base, ProprietaireMotDePasse genre, std::uint32_t proprietaire,
                                   std::string_view hachage) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return Creer<TErreur>("MotDePasse : table absente");
  const std::uint32_t n = Numero(base, genre, proprietaire);
  if (hachage.empty()) return n != 0 ? t->Detruire(n) : nullptr;
  if (!platform::EstHachage(hachage) || platform::NombreCaracteres(hachage) > LongueurHachageStocke)
    return Creer<TErreur>("MotDePasse : hachage incorrect");
  TMdp a = mdpCle(genre, proprietaire);
  EcrireTexteCourt(&a.Hachage, LongueurHachage, hachage);
  if (n != 0) {
    TMdp ancien;
    if (TypeQo::LireArticle(t->Curseur(), n, &ancien)) {
      a.Position = ancien.Position;
      a.Ident = ancien.Ident;
    }
    return t->Modifier(n, &a);
  }
  std::uint32_t cree = 0;
  return t->Creer(&a, cree);
}

std::string TMotDePasseHache::HachageDepuisAncien(const void* octets16) {
  std::array<std::uint8_t, 16> octets{};
  std::memcpy(octets.data(), octets16, octets.size());
  bool vide = true;
  for (std::uint8_t o : octets) vide = vide && o == 0;
  if (vide) return {};
  const std::string forme(reinterpret_cast<const char*>(octets.data()), octets.size());
  std::string texte = TMotDePasse::ClasseStatique().Decoder(forme);
  if (texte.empty() || texte == TexteAncienSansMotDePasse()) {
    std::fill(texte.begin(), texte.end(), '\0');
    return {};
  }
  std::string h = platform::HacherMotDePasse(texte);
  std::fill(texte.begin(), texte.end(), '\0');
  return h;
}

std::string TMotDePasseHache::HachageDeParametre(std::string_view texte) {
  if (texte.empty() || platform::EstHachage(texte)) return std::string(texte);
  // A text parameter holds the scrambled bytes as their text in the code page.
  std::string forme = platform::VersAnsi(texte);
  std::array<std::uint8_t, 16> octets{};
  std::memcpy(octets.data(), forme.data(), std::min(forme.size(), octets.size()));
  std::fill(forme.begin(), forme.end(), '\0');
  return HachageDepuisAncien(octets.data());
}

void RemplacerMotsDePasseAnciens(TNetGenre* table, ProprietaireMotDePasse genre,
                                 bool (*retirer)(void* article, std::string& hachage)) {
  if (table == nullptr || table->Curseur() == nullptr) return;
  std::vector<std::uint8_t> article(TypeQo::TailleArticle(table->Curseur()));
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table->Curseur()); ++p) {
    const std::uint32_t n = TypeQo::ArticleALaPosition(table->Curseur(), p, 0);
    std::string hachage;
    if (n == 0 || !TypeQo::LireArticle(table->Curseur(), n, article.data()) || !retirer(article.data(), hachage))
      continue;
    (void)TypeQo::Modifier(table->Curseur(), n, article.data());  // the same keys: it cannot fail
    if (!hachage.empty()) Liberer(TMotDePasseHache::Ecrire(table->GetBase(), genre, n, hachage));
  }
  std::fill(article.begin(), article.end(), std::uint8_t{0});
}

std::string TexteAncienSansMotDePasse() { return std::string(12, '\x01'); }

void InitialiserMotsDePasse() { (void)EnregistrerGenre(GenreMotDePasse); }

}  // namespace brevanor
