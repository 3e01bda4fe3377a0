#pragma once
// What the selection entry tests share: the precision tests' school (four teachers, four
// classes, three rooms) and a display model whose selections, element resources (an element
// is its resource's number), questions (answered from a script, then Yes) and reports are
// recorded.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "ui/coursedialogs/models/EcolePrecisions.h"
#include "ui/resources/models/ModificationsListes.h"
#include "ui/resources/models/ReglagesListes.h"

namespace brevanor::essai {

class TFauxAffichagesSaisie : public IServicesModificationsListes {
 public:
  std::uint8_t GenreAffichageCourant() override { return Genre; }
  std::vector<std::uint32_t> ElementsSelectionnes(std::uint8_t g) override { return Selections[g]; }
  bool RessourceDeLigne(std::uint8_t g, std::uint32_t e, std::uint32_t& n, std::uint8_t& gr, std::uint32_t& n2,
                        std::uint8_t& g2) override {
    static const std::map<std::uint8_t, std::uint8_t> genres{{2, 0}, {3, 2}, {6, 4}};
    if (!genres.count(g)) return false;
    n = n2 = e;
    gr = g2 = genres.at(g);
    return true;
  }
  void ActualiserListe(std::uint8_t option) override { Actualisations.push_back(option); }
  bool ConsultationSeule() override { return Consultation; }
  bool Question(const std::string& texte, bool afficher) override {
    Questions.push_back(texte + (afficher ? "" : " (non montree)"));
    if (!afficher || Reponses.empty()) return true;
    const bool r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  void Information(const std::string& texte) override { Informations.push_back(texte); }

  std::uint8_t Genre = 0;
  bool Consultation = false;
  std::map<std::uint8_t, std::vector<std::uint32_t>> Selections;
  std::deque<bool> Reponses;
  std::vector<std::string> Questions, Informations;
  std::vector<std::uint8_t> Actualisations;
};

class EcoleSaisiesSelection : public EcolePrecisions {
 public:
  void Preparer() {
    Construire();
    K.Base = base;
    K.Reglages = &Reglages;
    K.Services = &Affichages;
    K.Traduction = [](std::string_view cle) { return std::string(cle); };
  }
  // The current display and its selection.
  void Selectionner(std::uint8_t genre, std::vector<std::uint32_t> elements) {
    Affichages.Genre = genre;
    Affichages.Selections[genre] = std::move(elements);
  }

  TReglagesListes Reglages;
  TFauxAffichagesSaisie Affichages;
  TContexteModificationsListes K;
};

}  // namespace brevanor::essai
