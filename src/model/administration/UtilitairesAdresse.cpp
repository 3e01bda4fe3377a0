/*
 * Builds the city, country and nationality choices from the TVille and TPays tables and converts
 * between a country's name and its number. No state is held between calls: lists are read from the
 * base again and replace what the caller had. The two choice methods run the editor first, then
 * refill the list, so that changes made to the records during editing show up in it.
 */
#include "model/administration/UtilitairesAdresse.h"

#include "core/objects/Traduction.h"
#include "model/administration/Villes.h"
#include "model/people/Pays.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_UtilAdresseVilleVide{"UtilitairesZOK_Adresse_RS_VilleVide", "Aucune"};
constexpr TChaineDeRessource RS_UtilAdressePaysVide{"UtilitairesZOK_Adresse_RS_PaysVide", "Aucun"};
constexpr TChaineDeRessource RS_UtilAdresseNationaliteVide{"UtilitairesZOK_Adresse_RS_NationaliteVide", "Aucune"};

// The list with its first item "none" and the empty texts named "none" too.
TListeGenre utilAdresseAvecAucun(TListeGenre liste, const std::string& aucun, bool premier) {
  // Runs before the insertion below and changes only the text: a country with an empty name keeps
  // its own number, so two items can read the same and only the number tells them apart.
  for (auto& [texte, numero] : liste)
    if (texte.empty()) texte = aucun;
  if (premier) liste.insert(liste.begin(), {aucun, TPays::NumeroVide()});
  return liste;
}

}  // namespace

void TUtilitairesAdresse::RemplirVilles(TNetBase* base, TListeGenre& liste, bool libelleComplet, bool avecAucune) {
  liste = TVille::RemplirListe(base, libelleComplet, false);
  if (avecAucune) liste.insert(liste.begin(), {TexteRessource(RS_UtilAdresseVilleVide), TVille::NumeroVide()});
}

void TUtilitairesAdresse::RemplirPays(TNetBase* base, TListeGenre& liste) {
  liste = utilAdresseAvecAucun(TPays::RemplirListe(base, false), TexteRessource(RS_UtilAdressePaysVide), true);
}

std::uint32_t TUtilitairesAdresse::PaysEnNumeroPays(TNetBase* base, std::string_view nom) {
  // The cut comes before the comparison, so a longer text can still match on its first
  // LongueurNomPays characters. With several equal names, the first in list order wins.
  const std::string cherche = platform::PremiersCaracteres(nom, LongueurNomPays);
  for (const auto& [texte, numero] : TPays::RemplirListe(base, false))
    if (platform::ComparerTexteLocale(texte, cherche) == 0) return numero;
  return TPays::NumeroVide();
}

std::string TUtilitairesAdresse::NumeroPaysEnPays(TNetBase* base, std::uint32_t n) {
  const std::string nom = n != TPays::NumeroVide() ? TPays::GetNom(base, n) : std::string();
  return nom.empty() ? TexteRessource(RS_UtilAdressePaysVide) : nom;
}

void TUtilitairesAdresse::ChoisirVille(TNetBase* base, IEditeurListeReference* editeur, TListeGenre& liste,
                                       std::string& ville) {
  std::uint32_t numero = 0;
  // The tests short-circuit in order, so the label is read only for a nonzero number that exists;
  // otherwise ville keeps its text.
  if (editeur != nullptr && editeur->Editer("FicLstEditionVille", numero) && numero != 0 && TVille::Existe(base, numero))
    ville = TVille::GetLibelle(base, numero);
  RemplirVilles(base, liste, false, true);
}

void TUtilitairesAdresse::ChoisirPays(TNetBase* base, IEditeurListeReference* editeur, TListeGenre& liste,
                                      std::string& pays) {
  std::uint32_t numero = 0;
  // Going through NumeroPaysEnPays gives an unnamed country the same text as its item in the
  // refilled list.
  if (editeur != nullptr && editeur->Editer("FicLstEditionPays", numero) && numero != 0 && TPays::Existe(base, numero))
    pays = NumeroPaysEnPays(base, numero);
  RemplirPays(base, liste);
}

TListeGenre TUtilitairesAdresse::ListeNationalites(TNetBase* base) {
  TListeGenre liste = TPays::RemplirListeNationalites(base, false);
  liste.insert(liste.begin(), {TexteRessource(RS_UtilAdresseNationaliteVide), 0});
  return liste;
}

// Unlike RemplirPays, this leaves empty names empty.
TListeGenre TUtilitairesAdresse::ListePaysNumeros(TNetBase* base, bool avecAucun) {
  TListeGenre liste = TPays::RemplirListe(base, false);
  if (avecAucun) liste.insert(liste.begin(), {TexteRessource(RS_UtilAdressePaysVide), TPays::NumeroVide()});
  return liste;
}

}  // namespace brevanor
