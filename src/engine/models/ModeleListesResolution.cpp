#include "engine/models/ModeleListesResolution.h"

#include <algorithm>

#include "platform/Texte.h"

namespace brevanor {

namespace {

bool lstResPlace(std::uint8_t etat) { return etat >= 1 && etat <= 3; }

}  // namespace

TModeleListesResolution::TModeleListesResolution(ISourceListesResolution& source, std::uint32_t placesParJour)
    : Source(source), PlacesParJour(placesParJour) {}

// --- Courses -----------------------------------------------------------------------------------------

TCelluleCoursResolution TModeleListesResolution::Cellule(std::int32_t ligne, TColonneCours colonne) {
  TCelluleCoursResolution c;
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return c;
  const std::uint32_t cours = ListeCours[static_cast<std::size_t>(ligne)];
  if (!Source.CoursExiste(cours)) return c;
  const TTextesCoursResolution t = Source.TextesCours(cours);
  switch (colonne) {
    case ColDuree: c.Texte = t.Duree; break;
    case ColFrequence: c.Texte = "$" + std::string(t.SemainesDifferentes ? "_" : "") + t.Frequence; break;
    case ColMatiere: c.Texte = t.Matiere; break;
    case ColProfesseurs: c.Texte = t.Professeurs; break;
    case ColClasses: c.Texte = t.Classes; break;
    case ColSalles: c.Texte = t.Salles; break;
  }
  c.Affiche = c.Texte;
  if (!c.Affiche.empty() && c.Affiche.front() == '$') {
    c.Affiche.erase(0, 1);
    c.Centre = true;
  }
  if (!c.Affiche.empty() && c.Affiche.front() == '_') {
    c.Affiche.erase(0, 1);
    c.Souligne = true;
  }
  if (colonne == ColDuree) c.Editable = true;
  if (colonne == ColFrequence) {
    const std::uint8_t etat = Source.EtatCours(cours);
    c.Editable = etat == 0 || etat == 4;
  }
  return c;
}

std::vector<std::string> TModeleListesResolution::DureesProposees(std::int32_t ligne, std::int32_t& index,
                                                                 std::uint32_t& premiere) {
  std::vector<std::string> l;
  index = -1;
  premiere = 0;
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return l;
  const TDureesCoursCoherence d = Source.DureesCours(ListeCours[static_cast<std::size_t>(ligne)]);
  premiere = d.DureeMin;
  for (std::uint32_t pas = d.DureeMin; pas <= d.DureeMax; ++pas) l.push_back(Source.TexteDuree(pas));
  if (d.Duree >= d.DureeMin && d.Duree <= d.DureeMax) index = static_cast<std::int32_t>(d.Duree - d.DureeMin);
  return l;
}

void TModeleListesResolution::ChoisirDuree(std::int32_t ligne, std::uint32_t duree) {
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return;
  const std::uint32_t cours = ListeCours[static_cast<std::size_t>(ligne)];
  if (Source.DureesCours(cours).Duree != duree) Source.ModifierDureeCours(cours, duree);
}

bool TModeleListesResolution::ChoisirFrequence(std::int32_t ligne, std::uint8_t frequence, std::uint8_t drapeaux) {
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(ListeCours.size())) return false;
  const std::uint32_t cours = ListeCours[static_cast<std::size_t>(ligne)];
  if (lstResPlace(Source.EtatCours(cours))) return false;
  std::uint8_t f = 0, d = 0;
  Source.FrequenceCours(cours, f, d);
  if (f == frequence && d == drapeaux) return false;
  Source.ModifierFrequenceCours(cours, frequence, drapeaux);
  return true;
}

bool TModeleListesResolution::SuppressionPossible(const std::vector<std::int32_t>& lignes) {
  return !lignes.empty() && !Source.EnConsultation();
}

void TModeleListesResolution::SupprimerCoursSelectionnes(const std::vector<std::int32_t>& lignes) {
  std::vector<std::uint32_t> aSupprimer;
  for (std::int32_t l : lignes) {
    if (l < 0 || l >= static_cast<std::int32_t>(ListeCours.size())) continue;
    const std::uint32_t c = ListeCours[static_cast<std::size_t>(l)];
    if (Source.CoursExiste(c) && !Source.EstFils(c)) aSupprimer.push_back(c);
  }
  if (!aSupprimer.empty()) Source.SupprimerCours(aSupprimer);
  std::erase_if(ListeCours, [&](std::uint32_t c) { return !Source.CoursExiste(c); });
}

void TModeleListesResolution::RaccourcirPourBouton(std::vector<TBoiteDockee>& boites, std::int32_t hauteurClient,
                                                   std::int32_t hauteurBouton) {
  const std::int32_t limite = hauteurClient - hauteurBouton - 4;
  for (TBoiteDockee& b : boites)
    if (!b.GrilleIndisponibilites && b.Haut + b.Hauteur > limite) b.Hauteur -= hauteurBouton + 4;
}

std::int32_t TModeleListesResolution::HauteurListeFlottante(std::int32_t hauteurLigne, std::int32_t epaisseurTrait,
                                                            std::int32_t lignes) {
  const std::int64_t h = static_cast<std::int64_t>(hauteurLigne + epaisseurTrait) * (static_cast<std::int64_t>(lignes) + 1);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(h, 200, 450));
}

// --- Weights -------------------------------------------------------------------------------------------

void TModeleListesResolution::DefinirClasse(std::uint8_t genre, std::uint32_t numero, std::uint8_t genreSecondaire,
                                            std::uint32_t secondaire) {
  ClassePoids = genre == 2 ? numero : genreSecondaire == 2 ? secondaire : 0;
  ClasseContraintes = genre == 2 ? numero : 0;
  RelirePoids();
  const TLimitesPoidsResolution l = Source.LimitesPoids();
  ListeLimitesDemiJournee = {TexteAucuneValeur()};
  for (std::uint32_t i = 1; i <= l.Echelle; ++i) ListeLimitesDemiJournee.push_back(std::to_string(i));
  ListeLimitesJour = {TexteAucuneValeur()};
  for (std::uint32_t i = 1; i <= 2 * l.Echelle; ++i) ListeLimitesJour.push_back(std::to_string(i));
  auto borne = [](std::uint32_t v, const std::vector<std::string>& liste) {
    return static_cast<std::int32_t>(std::min<std::size_t>(v, liste.size() - 1));
  };
  IndexLimiteJour = borne(l.Jour, ListeLimitesJour);
  IndexLimiteMatin = borne(l.Matin, ListeLimitesDemiJournee);
  IndexLimiteApresMidi = borne(l.ApresMidi, ListeLimitesDemiJournee);
}

void TModeleListesResolution::RelirePoids() {
  LignesPoids.clear();
  if (ClassePoids != 0) LignesPoids = Source.PoidsClasse(ClassePoids);
}

void TModeleListesResolution::ChoisirPoids(std::int32_t ligne, std::uint32_t poids) {
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(LignesPoids.size()) || poids > 10) return;
  const TPoidsMatiereResolution& p = LignesPoids[static_cast<std::size_t>(ligne)];
  if (p.Poids == poids) return;
  if (Source.ModifierPoids(ClassePoids, p.Matiere, poids)) Source.RecalculerPoids();
  RelirePoids();
}

void TModeleListesResolution::ChangerLimites(std::int32_t jour, std::int32_t matin, std::int32_t apresMidi) {
  const TLimitesPoidsResolution l = Source.LimitesPoids();
  const auto v = [](std::int32_t i) { return static_cast<std::uint32_t>(std::max(i, 0)); };
  if (v(jour) != l.Jour) Source.ModifierLimitePoids(0, v(jour));
  if (v(matin) != l.Matin) Source.ModifierLimitePoids(1, v(matin));
  if (v(apresMidi) != l.ApresMidi) Source.ModifierLimitePoids(2, v(apresMidi));
  IndexLimiteJour = jour;
  IndexLimiteMatin = matin;
  IndexLimiteApresMidi = apresMidi;
}

// --- Subject constraints -------------------------------------------------------------------------------

void TModeleListesResolution::DefinirPaires(std::uint32_t classe, const std::vector<std::uint32_t>& enregistrements) {
  ClasseContraintes = classe;
  PairesMatieres.clear();
  for (std::uint32_t e : enregistrements) {
    std::uint32_t a = 0, b = 0;
    std::uint8_t genre = 0;
    if (!Source.LireContrainteMatiere(e, a, b, genre) || b < a || genre == 3) continue;
    const std::uint64_t paire = static_cast<std::uint64_t>(a) << 32 | b;
    auto i = std::lower_bound(PairesMatieres.begin(), PairesMatieres.end(), paire);
    if (i == PairesMatieres.end() || *i != paire) PairesMatieres.insert(i, paire);
  }
}

bool TModeleListesResolution::PaireDe(std::int32_t ligne, std::uint32_t& a, std::uint32_t& b) const {
  if (ligne < 0 || ligne >= static_cast<std::int32_t>(PairesMatieres.size())) return false;
  const std::uint64_t p = PairesMatieres[static_cast<std::size_t>(ligne)];
  a = static_cast<std::uint32_t>(p >> 32);
  b = static_cast<std::uint32_t>(p & 0xFFFFFFFFu);
  return true;
}

std::string TModeleListesResolution::NomMatiereCellule(std::int32_t ligne, std::int32_t colonne) {
  std::uint32_t a = 0, b = 0;
  if (!PaireDe(ligne, a, b)) return {};
  return Source.NomMatiere(colonne == 0 ? a : b);
}

std::string TModeleListesResolution::BulleMatiere(std::int32_t ligne, std::int32_t colonne) {
  std::uint32_t a = 0, b = 0;
  if (!PaireDe(ligne, a, b)) return {};
  const std::uint32_t m = colonne == 0 ? a : b;
  return platform::PremiersCaracteres(Source.CodeMatiere(m) + " - ", 9) + Source.NomMatiere(m);
}

bool TModeleListesResolution::Croix(std::int32_t ligne, std::uint8_t genre) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  return PaireDe(ligne, a, b) && Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum);
}

std::string TModeleListesResolution::TexteMaximum(std::int32_t ligne, std::uint8_t genre) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  if (!PaireDe(ligne, a, b) || !Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum)) return {};
  return Source.TexteDuree(maximum);
}

void TModeleListesResolution::BasculerIncompatibilite(std::int32_t ligne, std::uint8_t genre) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  if (!PaireDe(ligne, a, b)) return;
  if (Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum))
    Source.SupprimerContrainte(ClasseContraintes, a, b, genre);
  else
    Source.CreerContrainte(ClasseContraintes, a, b, genre, 0);
}

std::vector<std::string> TModeleListesResolution::MaximaProposes() const {
  std::vector<std::string> l{TexteAucuneValeur()};
  for (std::uint32_t pas = 1; pas + 1 <= PlacesParJour; ++pas) l.push_back(Source.TexteDuree(pas));
  return l;
}

std::uint32_t TModeleListesResolution::MaximumCourant(std::int32_t ligne, std::uint8_t genre) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  if (!PaireDe(ligne, a, b) || !Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum)) return 0;
  return maximum;
}

void TModeleListesResolution::ChoisirMaximum(std::int32_t ligne, std::uint8_t genre, std::uint32_t valeur) {
  std::uint32_t a = 0, b = 0, maximum = 0;
  if (!PaireDe(ligne, a, b)) return;
  const bool existe = Source.ContrainteExiste(ClasseContraintes, a, b, genre, maximum);
  if (valeur == (existe ? maximum : 0)) return;
  if (existe && valeur == 0)
    Source.SupprimerContrainte(ClasseContraintes, a, b, genre);
  else if (existe)
    Source.ModifierMaximumContrainte(ClasseContraintes, a, b, genre, valeur);
  else
    Source.CreerContrainte(ClasseContraintes, a, b, genre, valeur);
}

}  // namespace brevanor
