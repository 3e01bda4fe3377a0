#include "exchange/administration/BaseEssaiDbXML.h"

#include "kernel/Champs.h"

namespace brevanor::essai {

constexpr TProprieteDeclaree champsEleveEssai[] = {champs::String("Nom"), champs::Double("Naissance"),
                                                   champs::Integer("Rang"), champs::Double("Note")};
BV_DEFINIR_ARTICLE(TEleveEssai, TArticleDbXML, champsEleveEssai)
BV_DEFINIR_ARTICLE(TArticleTexteDbXML, TArticleDbXML, {})
constexpr TProprieteDeclaree champsOptionEssai[] = {champs::String("Code"), BV_CHAMP_REFERENCE("Eleve", TEleveEssai)};
BV_DEFINIR_ARTICLE(TOptionEssai, TArticleTexteDbXML, champsOptionEssai)
constexpr TProprieteDeclaree champsAdresseEssai[] = {champs::String("Ville"), champs::String("CodePostal"),
                                                     BV_CHAMP_REFERENCE("Eleve", TEleveEssai),
                                                     champs::String("Racine")};
BV_DEFINIR_ARTICLE(TAdresseEssai, TArticleTexteDbXML, champsAdresseEssai)
BV_DEFINIR_CLASSE_META(TTableEssai, TTableDbXML, TTableEssai::TMeta)
BV_DEFINIR_CLASSE(TFichierEleves, TFichierXML)

}  // namespace brevanor::essai
