#include "exchange/sconet/ArticlesSconet.h"

#include "core/objects/Traduction.h"
#include "exchange/administration/LecteurDbXML.h"
#include "exchange/columns/ImportExport.h"
#include "exchange/columns/ReglagesRegionaux.h"
#include "kernel/Champs.h"
#include "kernel/Index.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_ChampInconnu{"ArticlesSconet_RS_ChampInconnu", "%s.Convertir : Champ inconnu !"};

}  // namespace

BV_DEFINIR_ARTICLE(TArticleDbXMLSconet, TArticleDbXML, {})

void TArticleDbXMLSconet::DeclarerIndexSelon(const TGenreSconet& genre, TTable* table) {
  TArticleDbXML::DeclarerIndex(table);
  const auto declarer = [&](bool cle) {
    for (std::size_t i = 0; i < genre.Champs.size(); ++i) {
      const TChampSconet& c = genre.Champs[i];
      if (c.Index == nullptr || c.Cle != cle) continue;
      const std::int32_t numero = table->AjouterIndex(c.Index, {{static_cast<std::int32_t>(i + 1)}}, ruiSansRegle);
      if (cle) *genre.IndexCle = numero;
    }
  };
  // The key index first, then the others in the order of the fields.
  declarer(true);
  declarer(false);
}

void TArticleDbXMLSconet::DeclarerNoeudsSelon(const TGenreSconet& genre, TDbXMLReader& lecteur) {
  if (genre.Element != nullptr) lecteur.DeclarerNoeud(genre.Element, NDX_Enregistrement);
  DeclarerNoeudsSconet(genre.Noeuds, lecteur);
}

void DeclarerNoeudsSconet(std::span<const TNoeudSconet> noeuds, TDbXMLReader& lecteur) {
  for (const TNoeudSconet& n : noeuds) lecteur.DeclarerNoeud(n.Nom, n.Genre, &n.Classe());
}

void TArticleDbXMLSconet::DeclarerChampsSelon(const TGenreSconet& genre, TDbXMLReader& lecteur) {
  std::int32_t nombre = 0;
  for (std::size_t i = 0; i < genre.Champs.size(); ++i)
    if (genre.Champs[i].Xml != nullptr) nombre = static_cast<std::int32_t>(i + 2);
  lecteur.DimensionnerChamps(nombre);
  for (std::size_t i = 0; i < genre.Champs.size(); ++i)
    if (genre.Champs[i].Xml != nullptr) lecteur.NommerChamp(static_cast<std::int32_t>(i + 1), genre.Champs[i].Xml);
}

std::int32_t TArticleDbXMLSconet::NumeroIndex(TTable* table, std::string_view nom) {
  for (std::int32_t k = 0; table != nullptr && k < table->NombreIndex(); ++k)
    if (table->Index(k)->GetNom() == nom) return k;
  return MaxInt;
}

TErreurStatut* TArticleDbXMLSconet::Convertir(std::int32_t champ, const std::string& texte) {
  const TGenreSconet& genre = Declaration();
  const TChampSconet* c =
      champ >= 1 && static_cast<std::size_t>(champ) <= genre.Champs.size() ? &genre.Champs[champ - 1] : nullptr;
  switch (c != nullptr ? c->Lecture : LS_NonLu) {
    case LS_TelQuel: SetString(champ, texte); return nullptr;
    case LS_Epure: SetString(champ, Epure(texte)); return nullptr;
    case LS_Date: SetTDateTime(champ, TConversionBaseDbXML::VersDate(texte)); return nullptr;
    case LS_Reel: SetDouble(champ, TConversionBaseDbXML::VersReel(texte)); return nullptr;
    case LS_Cle:
    case LS_CleEpuree: {
      const auto* cible = c->Cible != nullptr ? dynamic_cast<const TClasseArticleDbXMLMeta*>(&c->Cible()) : nullptr;
      if (cible == nullptr) break;
      return LierParCle(champ, c->Lecture == LS_CleEpuree ? Epure(texte) : texte, *cible,
                        c->StatutInconnu == StatutErreurAffichee);
    }
    case LS_NonLu: break;
  }
  return Creer<TErreurStatut>(TexteRessourceFormate(RS_ChampInconnu, {std::string(genre.Nom)}), StatutErreurTracee);
}

void TArticleDbXMLSconet::LireCle(std::string& cle) {
  const TGenreSconet& genre = Declaration();
  for (std::size_t i = 0; i < genre.Champs.size(); ++i) {
    if (genre.Champs[i].Cle) {
      cle = GetString(static_cast<std::int32_t>(i + 1));
      return;
    }
  }
  cle.clear();
}

void TArticleDbXMLSconet::AffecterCle(const std::string& cle, std::int32_t& numeroIndex) {
  const TGenreSconet& genre = Declaration();
  numeroIndex = MaxInt;
  for (std::size_t i = 0; i < genre.Champs.size(); ++i) {
    if (genre.Champs[i].Cle) {
      SetString(static_cast<std::int32_t>(i + 1), cle);
      numeroIndex = *genre.IndexCle;
      return;
    }
  }
}

TArticleDbXML* TArticleDbXMLSconet::ArticleDeCle(const std::string& cle, const TClasseArticleDbXMLMeta& classe,
                                                 TErreurStatut*& statut, bool commeErreur) {
  return TConversionBaseDbXML::ArticleParCle(cle, classe, false, statut, Base, commeErreur);
}

TErreurStatut* TArticleDbXMLSconet::LierParCle(std::int32_t champ, const std::string& cle,
                                               const TClasseArticleDbXMLMeta& classe, bool commeErreur) {
  TErreurStatut* statut = nullptr;
  TArticleDbXML* trouve = ArticleDeCle(cle, classe, statut, commeErreur);
  // A copy holding only an unknown key has no source: the reference stays empty.
  SetReference(champ, trouve);
  if (trouve != nullptr) trouve->Liberer();
  return statut;
}

}  // namespace brevanor
