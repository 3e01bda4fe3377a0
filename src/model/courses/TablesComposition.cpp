#include "model/courses/TablesComposition.h"

#include <algorithm>

#include "core/objects/BitSet.h"
#include "core/objects/Serialisation.h"
#include "core/services/Qo.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/FrequenceCours.h"
#include "platform/Flux.h"

namespace brevanor {

BV_DEFINIR_CLASSE(TMethodesTableComposition, TClasseNonInstanciable)
BV_DEFINIR_CLASSE(TMethodesTableDureeComposition, TClasseNonInstanciable)
BV_DEFINIR_CLASSE(TMethodesIndisponibiliteRencontre, TClasseNonInstanciable)

namespace {

// A short read raises the read error whatever the formatter's own mode.
void compositionExiger(std::int32_t lus, std::int32_t attendus) {
  if (lus != attendus) throw platform::EErreurFlux(MsgErreurLectureFlux);
}

void compositionLireCompte(IFormatter* formatter) {
  std::int32_t compte = 0;
  compositionExiger(formatter->LireEntier(compte), 4);
}

std::string compositionTraduite(const char* cle) {
  std::string texte;
  TraduireCle(cle, texte);
  return texte;
}

constexpr const char* compositionFrequences[] = {"WinConstCoursPlaceFreqUnUn", "WinConstCoursPlaceFreqQz1",
                                                 "WinConstCoursPlaceFreqQz2"};

}  // namespace

void TMethodesTableComposition::Serialiser(const TypeTableComposition& table, IFormatter* formatter) {
  formatter->EcrireEntier(static_cast<std::int32_t>(table.size()));
  for (std::int32_t v : table) formatter->EcrireEntier(v);
}

void TMethodesTableComposition::Deserialiser(TypeTableComposition& table, IFormatter* formatter) {
  const TLectureStricte strict(formatter);
  compositionLireCompte(formatter);
  TypeTableComposition lue{};
  for (std::int32_t& v : lue) compositionExiger(formatter->LireEntier(v), 4);
  table = lue;
}

void TMethodesTableDureeComposition::Serialiser(const TypeTableDureeComposition& table, IFormatter* formatter) {
  formatter->EcrireEntier(static_cast<std::int32_t>(table.size()));
  for (double v : table) formatter->EcrireDouble(v);
}

void TMethodesTableDureeComposition::Deserialiser(TypeTableDureeComposition& table, IFormatter* formatter) {
  const TLectureStricte strict(formatter);
  compositionLireCompte(formatter);
  TypeTableDureeComposition lue{};
  for (double& v : lue) compositionExiger(formatter->LireDouble(v), 8);
  table = lue;
}

void TMethodesIndisponibiliteRencontre::Serialiser(const TIndisponibiliteRencontre& grille, IFormatter* formatter) {
  formatter->EcrireEntier(static_cast<std::int32_t>(grille.size()));
  for (std::uint32_t mot : grille) formatter->EcrireCardinal(TMethodesBitSet::EnCardinal(BitSet{mot}));
}

void TMethodesIndisponibiliteRencontre::Deserialiser(TIndisponibiliteRencontre& grille, IFormatter* formatter) {
  const TLectureStricte strict(formatter);
  compositionLireCompte(formatter);
  TIndisponibiliteRencontre lue{};
  for (std::uint32_t& mot : lue) {
    std::uint32_t v = 0;
    compositionExiger(formatter->LireCardinal(v), 4);
    mot = TMethodesBitSet::DepuisCardinal(v).Mot;
  }
  grille = lue;
}

bool TMethodesIndisponibiliteRencontre::Indisponible(const TIndisponibiliteRencontre& grille, std::uint16_t minute) {
  return TMethodesBitSet::Contient(grille, minute);
}

TIndisponibiliteRencontre TMethodesIndisponibiliteRencontre::Limiter(const TIndisponibiliteRencontre& grille,
                                                                     std::int32_t debut, std::int32_t fin) {
  return Decaler(grille, debut, fin, 0);
}

TIndisponibiliteRencontre TMethodesIndisponibiliteRencontre::Decaler(const TIndisponibiliteRencontre& grille,
                                                                     std::int32_t debut, std::int32_t fin,
                                                                     std::int32_t decalage) {
  constexpr std::int32_t derniere = static_cast<std::int32_t>(NombreMotsIndisponibiliteRencontre * 32) - 1;
  TIndisponibiliteRencontre resultat{};
  for (std::int32_t m = std::max(debut, 0); m <= std::min(fin, derniere); ++m) {
    const std::int64_t cible = static_cast<std::int64_t>(m) + decalage;
    if (cible < 0 || cible > derniere || !Indisponible(grille, static_cast<std::uint16_t>(m))) continue;
    DefinirIndisponible(resultat, static_cast<std::uint16_t>(cible), true);
  }
  return resultat;
}

TIndisponibiliteRencontre TMethodesIndisponibiliteRencontre::Reunir(const TIndisponibiliteRencontre& a,
                                                                    const TIndisponibiliteRencontre& b) {
  TIndisponibiliteRencontre resultat{};
  for (std::size_t i = 0; i < resultat.size(); ++i) resultat[i] = a[i] | b[i];
  return resultat;
}

bool TMethodesIndisponibiliteRencontre::EstVide(const TIndisponibiliteRencontre& grille) {
  return std::all_of(grille.begin(), grille.end(), [](std::uint32_t mot) { return mot == 0; });
}

void TMethodesIndisponibiliteRencontre::DefinirIndisponible(TIndisponibiliteRencontre& grille, std::uint16_t minute,
                                                            bool indisponible) {
  if (indisponible)
    TMethodesBitSet::Inclure(grille, minute);
  else
    TMethodesBitSet::Exclure(grille, minute);
}

std::string LibelleChoixSemaine(std::uint8_t choix) {
  return choix == 0 ? std::string() : choix == 1 ? "S1" : choix == 2 ? "S2" : "H";
}

std::string LibelleChoixFrequence(std::uint32_t choix) {
  return choix < 3 ? compositionTraduite(compositionFrequences[choix]) : std::string();
}

std::string LibelleEnsembleChoixFrequence(std::uint32_t ensemble) {
  std::string texte;
  for (std::uint32_t choix = 0; choix < 3; ++choix) {
    if ((ensemble & (1u << choix)) == 0) continue;
    if (!texte.empty()) texte += ", ";
    texte += LibelleChoixFrequence(choix);
  }
  return "[" + texte + "]";
}

std::string LibelleFrequencePlace(std::uint32_t frequence) {
  return frequence < 3 ? compositionTraduite(compositionFrequences[(frequence + 1) % 3]) : std::string();
}

std::uint8_t FrequenceCoursCourant(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, "COURS");
  if (t == nullptr || t->Curseur() == nullptr) return 2;
  const std::uint32_t n = TypeQo::ArticleCourant(t->Curseur());
  TypeCours c;
  return n != 0 && TypeQo::LireArticle(t->Curseur(), n, &c) ? FrequenceEffectiveCours(base, c) : 2;
}

}  // namespace brevanor
