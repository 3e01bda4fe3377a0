#include "ui/sheets/members/models/ListePoles.h"

#include <algorithm>

#include "kernel/Traduire.h"
#include "model/courses/Professeurs.h"
#include "model/courses/Ressources.h"
#include "netbase/Transactions.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

namespace {

constexpr const char* lpRefus = "FicListePoleDisciplinaireSansPoles";

// No pole: the program's poles until the forecast model installs its own.
class TPolesAbsents : public IPolesListe {
 public:
  std::uint32_t PoleCourant() override { return 0; }
  std::string NomPole(std::uint32_t) override { return {}; }
  std::vector<std::uint32_t> ProfesseursPole(std::uint32_t) override { return {}; }
  std::uint32_t CoordinateurPole(std::uint32_t) override { return 0; }
  bool SupprimerProfesseursPole(std::uint32_t, std::string& refus) override { return Refuser(refus); }
  bool AjouterProfesseurPole(std::uint32_t, std::uint32_t, std::string& refus) override { return Refuser(refus); }
  bool ModifierCoordinateurPole(std::uint32_t, std::uint32_t, std::string& refus) override { return Refuser(refus); }
  std::vector<TPoleDisciplinaire> Poles() override { return {}; }
  void DefinirPoleCourant(std::uint32_t) override {}
  bool CreerPole(const std::string&, std::uint32_t&, std::string& refus) override { return Refuser(refus); }
  bool RenommerPole(std::uint32_t, const std::string&, std::string& refus) override { return Refuser(refus); }
  bool SupprimerPole(std::uint32_t, std::string& refus) override { return Refuser(refus); }

 private:
  static bool Refuser(std::string& refus) {
    refus = TraduireOuCle(lpRefus);
    return false;
  }
};

IPolesListe*& lpInstallees() {
  static IPolesListe* poles = nullptr;
  return poles;
}

}  // namespace

IPolesListe& ServicesPoles() {
  static TPolesAbsents absents;
  return lpInstallees() != nullptr ? *lpInstallees() : absents;
}

void InstallerServicesPoles(IPolesListe* poles) { lpInstallees() = poles; }

std::uint8_t& CritereTriPoles() {
  static std::uint8_t critere = TriPolesLibelle;
  return critere;
}

void TContenuListePoles::Remplir(TNetBase* base, IPolesListe& poles, std::uint8_t critere) {
  std::vector<TPoleDisciplinaire> tous = poles.Poles();
  // The label order (the label index: the locale's comparison, unique).
  std::vector<const TPoleDisciplinaire*> parLibelle;
  for (const TPoleDisciplinaire& p : tous) parLibelle.push_back(&p);
  std::stable_sort(parLibelle.begin(), parLibelle.end(), [](const TPoleDisciplinaire* a, const TPoleDisciplinaire* b) {
    return platform::ComparerTexteLocale(a->Libelle, b->Libelle) < 0;
  });
  Rangees.clear();
  for (const TPoleDisciplinaire& p : tous) {
    if (p.Libelle.empty()) continue;  // the pole standing for no pole
    TLignePole l;
    l.Pole = p;
    l.RangLibelle = static_cast<std::uint32_t>(std::find(parLibelle.begin(), parLibelle.end(), &p) - parLibelle.begin()) + 1;
    if (p.Coordinateur != 0) l.RangCoordinateur = RangRessource(base, TProfesseur::GetGenre(), p.Coordinateur);
    Rangees.push_back(std::move(l));
  }
  if (critere != TriPolesLibelle && critere != TriPolesCoordinateur) return;
  std::stable_sort(Rangees.begin(), Rangees.end(), [critere](const TLignePole& a, const TLignePole& b) {
    return critere == TriPolesLibelle ? a.RangLibelle < b.RangLibelle : a.RangCoordinateur < b.RangCoordinateur;
  });
}

const TLignePole* TContenuListePoles::LigneDeRang(int rang) const {
  if (rang < 1 || rang > static_cast<int>(Rangees.size())) return nullptr;
  return &Rangees[static_cast<std::size_t>(rang - 1)];
}

int TContenuListePoles::RangDePole(std::uint32_t pole) const {
  if (pole == 0) return 0;
  for (std::size_t i = 0; i < Rangees.size(); ++i)
    if (Rangees[i].Pole.Numero == pole) return static_cast<int>(i) + 1;
  return 0;
}

std::string LibellePoleSaisi(std::string_view texte) {
  const std::size_t debut = texte.find_first_not_of(" \t");
  if (debut == std::string_view::npos) return {};
  const std::size_t fin = texte.find_last_not_of(" \t");
  return platform::PremiersCaracteres(texte.substr(debut, fin - debut + 1), LongueurLibellePole);
}

bool ValiderLibellePole(IPolesListe& poles, std::uint32_t pole, std::string_view texte) {
  const std::string libelle = LibellePoleSaisi(texte);
  std::string refus;
  if (pole != 0) return poles.RenommerPole(pole, libelle, refus);
  std::uint32_t nouveau = 0;
  if (!poles.CreerPole(libelle, nouveau, refus) || nouveau == 0) return false;
  poles.DefinirPoleCourant(nouveau);
  return true;
}

std::vector<TLigneChoixCoordinateur> LignesChoixCoordinateur(TNetBase* base, std::uint32_t coordinateur) {
  std::vector<TLigneChoixCoordinateur> lignes;
  const std::uint32_t vide = TAccesProfesseurs::NumeroVide(base);
  bool avecVide = false;
  for (std::uint32_t rang = 1;; ++rang) {
    const std::uint32_t p = RessourceAuRang(base, TProfesseur::GetGenre(), rang);
    if (p == 0) break;
    TLigneChoixCoordinateur l;
    l.Professeur = p;
    l.Vide = p == vide;
    avecVide = avecVide || l.Vide;
    l.Coche = coordinateur != 0 && p == coordinateur;
    l.Texte = l.Vide ? TraduireOuCle("FicListePoleDisciplinaireAucun") : TAccesProfesseurs::GetNomFormate(base, p, 2);
    lignes.push_back(std::move(l));
  }
  if (!avecVide) {
    TLigneChoixCoordinateur l;
    l.Professeur = vide;
    l.Vide = true;
    l.Texte = TraduireOuCle("FicListePoleDisciplinaireAucun");
    lignes.insert(lignes.begin(), std::move(l));
  }
  return lignes;
}

TResultatCoordinateur AppliquerCoordinateurPole(TNetBase* base, IPolesListe& poles, std::uint32_t pole,
                                                std::optional<std::uint32_t> professeur) {
  TResultatCoordinateur r;
  if (pole == 0) return r;
  const bool designe = professeur.has_value() && *professeur != 0 && TProfesseur::Existe(base, *professeur) &&
                       *professeur != TAccesProfesseurs::NumeroVide(base);
  r.Ecrit = EssayerDansTransaction(base, [&] {
    if (!designe) return poles.ModifierCoordinateurPole(pole, 0, r.Refus);
    if (!poles.ModifierCoordinateurPole(pole, *professeur, r.Refus)) return false;
    const std::vector<std::uint32_t> membres = poles.ProfesseursPole(pole);
    if (std::find(membres.begin(), membres.end(), *professeur) != membres.end()) return true;
    return poles.AjouterProfesseurPole(pole, *professeur, r.Refus);
  });
  if (r.Ecrit) r.Refus.clear();
  return r;
}

std::string QuestionSuppressionPole(IPolesListe& poles) {
  std::string texte;
  TraduireFormat("FicListePoleDisciplinaireVoulezVousSupprimer", {poles.NomPole(poles.PoleCourant())}, texte);
  return texte;
}

bool SupprimerPoleCourant(IPolesListe& poles, bool consultation, const std::function<bool(const std::string&)>& confirmer) {
  const std::uint32_t pole = poles.PoleCourant();
  if (consultation || pole == 0) return false;
  if (!confirmer(QuestionSuppressionPole(poles))) return false;
  std::string refus;
  (void)poles.SupprimerPole(pole, refus);
  poles.DefinirPoleCourant(0);
  return true;
}

}  // namespace brevanor
