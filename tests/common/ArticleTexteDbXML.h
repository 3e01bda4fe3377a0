#pragma once
// A record class of the test transit bases: texts keyed by field 1, pointing at its enclosing
// record by the field its subclass names. Each program that uses it defines its metaclass
// once: BV_DEFINIR_ARTICLE(TArticleTexteDbXML, TArticleDbXML, {}).
#include <cstdint>
#include <string>

#include "exchange/administration/BaseDbXML.h"

namespace brevanor::essai {

class TArticleTexteDbXML : public TArticleDbXML {
  BV_ARTICLE_DBXML(TArticleTexteDbXML, TArticleDbXML)

 public:
  TErreurStatut* Convertir(std::int32_t champ, const std::string& texte) override {
    SetString(champ, texte);
    return nullptr;
  }
  void LireCle(std::string& cle) override { cle = GetString(1); }
  void AffecterCle(const std::string& cle, std::int32_t& index) override {
    SetString(1, cle);
    index = 0;
  }
  TErreurStatut* LierParent() override {
    SetReference(ChampParent(), Parent);
    return nullptr;
  }
  // The reference field to the enclosing record.
  virtual std::int32_t ChampParent() const = 0;
};

}  // namespace brevanor::essai
