/*
 * Defines, once, the class metadata of the two transferring record kinds and of the noting table.
 */
#include "exchange/sconet/PiloteEssaiSconet.h"

namespace brevanor::essai {

BV_DEFINIR_ARTICLE(TEleveTransfereEssai, TArticleDbSconetBEEEleveEleve, {})
BV_DEFINIR_ARTICLE(TPersonneTransfereeEssai, TArticleDbSconetBEERespPersonne, {})
BV_DEFINIR_CLASSE_META(TTableNoteeSconet, TTableDbXMLSconet, TTableNoteeSconet::TMeta)

}  // namespace brevanor::essai
