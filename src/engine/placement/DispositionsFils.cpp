#include "engine/placement/DispositionsFils.h"

#include <algorithm>
#include <memory>

#include "core/services/Qo.h"
#include "engine/constraints/ContexteEvaluation.h"
#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/JeuDeContraintesCours.h"
#include "engine/constraints/ParametresContraintes.h"
#include "engine/constraints/SourceCours.h"
#include "engine/constraints/ValeursPlaces.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/placement/EvaluationCours.h"
#include "engine/placement/PrimitivesPlacement.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/EmploiDuTemps.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

bool dispositionsLire(TNetBase* base, std::uint32_t cours, TypeCours& c) {
  if (TCours::Lire(base, cours, c)) return true;
  c = TypeCours{};
  return false;
}

// A trial position written straight in the record (the enumeration runs in a transaction
// that is rolled back).
void dispositionsEcrire(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::uint8_t periode) {
  TypeCours c;
  if (!TCours::Lire(base, cours, c)) return;
  c.Place = place;
  c.Periode = periode;
  (void)TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &c);
}

std::vector<std::uint32_t> dispositionsFils(ISourceCours& source, std::uint32_t pere) {
  const auto fils = source.CoursFils(pere);
  return {fils.begin(), fils.end()};
}

TMotSemaines dispositionsSemainesDePeriode(const TParametresGrilleMoteur& p, std::uint8_t periode) {
  return p.Frequences[periode == PS_SemaineA ? 1 : (periode == PS_SemaineB ? 2 : 0)];
}

}  // namespace

char16_t LettreDisposition(std::uint32_t place, std::uint8_t periode) {
  const std::uint32_t p = std::min<std::uint32_t>(place, 32000);
  return static_cast<char16_t>(65 + 2 * p + (periode == PS_SemaineB ? 1 : 0));
}

// ---------------------------------------------------------------------------
// Cousins

void TCousinage::AjouterCousins(std::uint32_t a, std::uint32_t b) {
  for (const auto& paire : {std::pair{a, b}, std::pair{b, a}}) {
    const auto it = std::lower_bound(Paires.begin(), Paires.end(), paire);
    if (it == Paires.end() || *it != paire) Paires.insert(it, paire);
  }
}

void TCousinage::Construire(ISourceCours& source, std::uint32_t pere) {
  Paires.clear();
  const std::vector<std::uint32_t> fils = dispositionsFils(source, pere);
  for (std::size_t i = 0; i < fils.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (PartagentRessource(source, fils[i], fils[j])) AjouterCousins(fils[i], fils[j]);
}

bool TCousinage::SontCousins(std::uint32_t a, std::uint32_t b) const {
  return std::binary_search(Paires.begin(), Paires.end(), std::pair{std::min(a, b), std::max(a, b)});
}

std::vector<std::uint32_t> TCousinage::Cousins(std::uint32_t a) const {
  std::vector<std::uint32_t> resultat;
  for (auto it = std::lower_bound(Paires.begin(), Paires.end(), std::pair{a, std::uint32_t{0}});
       it != Paires.end() && it->first == a; ++it)
    resultat.push_back(it->second);
  return resultat;
}

std::uint32_t TCousinage::DureeCliqueMax(ISourceCours& source, std::uint32_t fils, bool ponderation) const {
  std::vector<std::uint32_t> groupe;
  std::uint32_t total = 0;
  for (std::uint32_t c : Cousins(fils)) {
    if (!std::all_of(groupe.begin(), groupe.end(), [&](std::uint32_t g) { return SontCousins(c, g); })) continue;
    groupe.push_back(c);
    TCoursMoteur m;
    if (!source.LireCours(c, m)) continue;
    total += m.Duree * (ponderation && m.Periode == PS_SemaineAB ? 2 : 1);
  }
  return total;
}

bool TCousinage::EnumererDispositions(TNetBase* base, std::size_t indice, const std::vector<std::uint32_t>& fils,
                                      std::uint8_t periode, std::uint32_t dureePere, std::u16string& prefixe,
                                      const std::function<bool(const std::u16string&)>& rappel) const {
  prefixe.push_back(u'#');
  TypeCours enfant;
  (void)dispositionsLire(base, fils[indice], enfant);
  const std::uint32_t placeAvant = enfant.Place;
  const std::uint8_t periodeAvant = enfant.Periode;
  std::uint8_t periodes[2] = {periode, periode};
  std::size_t nombre = 1;
  if (periode == PS_SemaineQ || (periode == PS_SemaineAB && enfant.Periode != PS_SemaineAB)) {
    periodes[0] = PS_SemaineA;
    periodes[1] = PS_SemaineB;
    nombre = 2;
  }
  bool arret = false;
  for (std::size_t n = 0; n < nombre && !arret; ++n) {
    const std::uint8_t k = periodes[n];
    std::uint32_t j = 0;
    while (!arret && j + enfant.Duree <= dureePere) {
      // A cousin before it whose weeks can meet and that overlaps pushes it past its end.
      bool pousse = false;
      for (std::size_t e = 0; e < indice && !pousse; ++e) {
        if (!SontCousins(fils[e], fils[indice])) continue;
        TypeCours cousin;
        if (!dispositionsLire(base, fils[e], cousin)) continue;
        const bool rencontre = cousin.Periode == PS_SemaineAB || k == PS_SemaineAB || cousin.Periode == k;
        if (rencontre && j < cousin.Place + cousin.Duree && cousin.Place < j + enfant.Duree) {
          j = cousin.Place + cousin.Duree;
          pousse = true;
        }
      }
      if (pousse) continue;
      dispositionsEcrire(base, fils[indice], j, k);
      prefixe[indice] = LettreDisposition(j, k);
      const std::uint8_t suivante = periode == PS_SemaineQ ? k : periode;
      if (indice + 1 < fils.size())
        arret = EnumererDispositions(base, indice + 1, fils, suivante, dureePere, prefixe, rappel);
      else
        arret = rappel(prefixe);
      ++j;
    }
  }
  dispositionsEcrire(base, fils[indice], placeAvant, periodeAvant);
  prefixe.pop_back();
  return arret;
}

// ---------------------------------------------------------------------------
// Counting and the arrangement texts

bool PartagentRessource(ISourceCours& source, std::uint32_t a, std::uint32_t b) {
  for (std::uint32_t ra : source.RelationsDuCours(a)) {
    TRelationMoteur x;
    if (!source.LireRelation(ra, x) || source.NombreSimultane(x.Genre, x.Ressource) > 1) continue;
    const bool commune = ParcourirRessourcesLiees(source, x.Genre, x.Ressource, LiensMembres | LiensClasse,
                                                  [&](const TRessourceLiee& l) {
                                                    for (std::uint32_t rb : source.RelationsDuCours(b)) {
                                                      TRelationMoteur y;
                                                      if (source.LireRelation(rb, y) && y.Genre == l.Genre &&
                                                          y.Ressource == l.Numero)
                                                        return true;
                                                    }
                                                    return false;
                                                  });
    if (commune) return true;
  }
  return false;
}

std::uint32_t NombreDispositions(TNetBase* base, ISourceCours& source, std::uint32_t pere) {
  TypeCours p;
  if (!dispositionsLire(base, pere, p) || p.Parente != PC_CoursPere) return 1;
  TCousinage cousinage;
  cousinage.Construire(source, pere);
  std::uint64_t n = 1;
  for (std::uint32_t f : dispositionsFils(source, pere)) {
    TCoursMoteur c;
    if (!source.LireCours(f, c)) continue;
    const bool quinzaine = c.Periode != PS_SemaineAB;
    std::uint64_t compte = c.Duree <= p.Duree ? p.Duree - c.Duree + 1 : 0;
    if (quinzaine) compte *= 2;
    const std::uint32_t clique = cousinage.DureeCliqueMax(source, f, quinzaine);
    compte = clique < compte ? compte - clique : (quinzaine ? 2 : 1);
    n *= compte;
    if (n > LimiteDispositions) break;
  }
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(n, 0xFFFFFFFFu));
}

bool TropDeDispositions(TNetBase* base, ISourceCours& source, std::uint32_t cours) {
  return NombreDispositions(base, source, cours) > LimiteDispositions;
}

bool TropDeDispositionsCourant(TNetBase* base, ISourceCours& source) {
  return TropDeDispositions(base, source, TCours::Courant(base));
}

std::u16string DispositionCourante(TNetBase* base, std::uint32_t pere) {
  std::u16string texte;
  for (std::uint32_t f : TCours::GetCoursFils(base, pere)) {
    TypeCours c;
    if (dispositionsLire(base, f, c)) texte.push_back(LettreDisposition(c.Place, c.Periode));
  }
  return texte;
}

void InitialiserMeilleuresDispositions(TNetBase* base, TMeilleuresDispositions& d, std::uint32_t pere,
                                       std::uint32_t nombrePlaces) {
  const std::u16string courante = DispositionCourante(base, pere);
  d.Pere = pere;
  d.Longueur = static_cast<std::uint32_t>(courante.size());
  for (std::u16string& t : d.Textes) {
    t.clear();
    for (std::uint32_t p = 0; p < nombrePlaces; ++p) t += courante;
  }
}

std::u16string LireMeilleureDisposition(const TMeilleuresDispositions& d, std::uint32_t place, std::uint8_t periode) {
  const std::u16string& t = d.Textes[periode == PS_SemaineB ? 1 : 0];
  const std::size_t debut = std::size_t{place} * d.Longueur;
  if (debut + d.Longueur > t.size()) return {};
  return t.substr(debut, d.Longueur);
}

void EcrireMeilleureDisposition(TMeilleuresDispositions& d, std::uint32_t place, std::uint8_t periode,
                                const std::u16string& texte) {
  std::u16string& t = d.Textes[periode == PS_SemaineB ? 1 : 0];
  const std::size_t debut = std::size_t{place} * d.Longueur;
  if (texte.size() != d.Longueur || debut + d.Longueur > t.size()) return;
  t.replace(debut, d.Longueur, texte);
}

// ---------------------------------------------------------------------------
// Enumeration, valuation and application

bool EnumererDispositionsFilsVolatils(TEvaluationCours& evaluation, std::uint32_t pere,
                                      const std::function<bool(const std::u16string&)>& rappel, bool deposerAvant,
                                      TMotSemaines semaines) {
  TNetBase* base = evaluation.Base();
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TypeCours p;
  if (zok == nullptr || evaluation.Evaluation() == nullptr || !dispositionsLire(base, pere, p) ||
      p.Parente != PC_CoursPere)
    return false;
  ISourceCours& source = evaluation.Evaluation()->Source();
  const std::vector<std::uint32_t> fils = dispositionsFils(source, pere);
  if (fils.empty()) return true;
  TPositionGardee position(TCours::Table(base));
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  TCousinage cousinage;
  cousinage.Construire(source, pere);
  if (deposerAvant && p.Etat >= EC_Impose && p.Etat <= EC_Pose) {
    TPrimitivesPlacement primitives(evaluation.ContexteApplication(), evaluation.NumeroBase());
    primitives.DeposerCours(pere, semaines, true);
  }
  std::u16string prefixe;
  (void)cousinage.EnumererDispositions(base, 0, fils, p.Periode, p.Duree, prefixe, rappel);
  transaction.Annuler();
  return true;
}

std::uint32_t CalculerMeilleuresDispositions(TEvaluationCours& evaluation, std::uint32_t pere, TMotSemaines semaines,
                                             std::uint8_t option, TValeursPlaces& meilleures, TypeDiagnostics ignores) {
  return CalculerMeilleuresDispositions(evaluation, pere, semaines, option, meilleures, ignores, false);
}

std::uint32_t CalculerMeilleuresDispositions(TEvaluationCours& evaluation, std::uint32_t pere, TMotSemaines semaines,
                                             std::uint8_t option, TValeursPlaces& meilleures, TypeDiagnostics ignores,
                                             bool avecDiagnostics) {
  TContexteEvaluation* contexte = evaluation.Evaluation();
  TNetBase* base = evaluation.Base();
  TypeCours p;
  if (contexte == nullptr || !dispositionsLire(base, pere, p)) return 0;
  const TParametresGrilleMoteur& grille = contexte->Parametres();
  TMeilleuresDispositions& d = evaluation.Moteur().MeilleuresDispositions;
  InitialiserMeilleuresDispositions(base, d, pere, grille.Dimensions.NombrePlaces);
  TJeuDeContraintesCours& jeu = contexte->JeuAnnuel();
  TEtatEvaluation& etat = contexte->Etat();
  // The shared diagnostics take those of the arrangement kept at each place.
  TDiagnostics* partages = avecDiagnostics ? etat.DiagnosticsCourants : nullptr;
  jeu.RemplirValeursPlaces(pere, semaines, option, partages != nullptr, ignores, meilleures);
  meilleures.ConserverSiCours(0);
  const std::u16string courante = LireMeilleureDisposition(d, 0, PS_SemaineA);
  std::uint32_t compteur = 0;
  TValeursPlaces& nouvelles = evaluation.ValeursEssai(meilleures.EstAssouplie());
  const bool chaqueSemaine = p.Periode == PS_SemaineAB;
  (void)EnumererDispositionsFilsVolatils(
      evaluation, pere,
      [&](const std::u16string& texte) {
        if (texte == courante) return false;
        if (compteur > LimiteDispositions) return true;
        ++compteur;
        // With diagnostics, fresh ones stand for the shared ones while the arrangement is valued.
        std::unique_ptr<TDiagnostics> essai, essaiSecondaires;
        if (partages != nullptr) {
          const std::uint32_t n = grille.Dimensions.NombrePlaces;
          essai = std::make_unique<TDiagnostics>(n, MotAnnee, &contexte->Source());
          essaiSecondaires = std::make_unique<TDiagnostics>(n, MotAnnee, &contexte->Source());
          TRestauration<TDiagnostics*> courants(etat.DiagnosticsCourants, essai.get());
          TRestauration<TDiagnostics*> secondaires(etat.DiagnosticsSecondaires, essaiSecondaires.get());
          jeu.RemplirValeursPlaces(pere, semaines, option, true, ignores, nouvelles);
        } else {
          jeu.RemplirValeursPlaces(pere, semaines, option, false, ignores, nouvelles);
        }
        for (std::uint8_t k = chaqueSemaine ? PS_SemaineAB : PS_SemaineA; k <= (chaqueSemaine ? PS_SemaineAB : PS_SemaineB);
             ++k) {
          const TMotSemaines s = semaines & dispositionsSemainesDePeriode(grille, k);
          if (s == 0) continue;
          for (std::uint32_t place = 0; place < grille.Dimensions.NombrePlaces; ++place) {
            const bool libre = nouvelles.EstSansRefusSurSemaines(s, place);
            const bool libreAvant = meilleures.EstSansRefusSurSemaines(s, place);
            const bool mieux = (libre && !libreAvant) ||
                               (libre && libreAvant &&
                                nouvelles.MinimumSurSemaines(s, place) > meilleures.MinimumSurSemaines(s, place));
            if (!mieux) continue;
            meilleures.CopierPlace(nouvelles, s, place);
            if (partages != nullptr) partages->ReprendrePlace(*essai, s, place);
            EcrireMeilleureDisposition(d, place, k, texte);
          }
        }
        return false;
      },
      true, semaines);
  return compteur;
}

bool AppliquerDisposition(TNetBase* base, std::uint32_t pere, const std::u16string& texte) {
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  TypeCours p;
  if (zok == nullptr || base->Contexte() == nullptr || !dispositionsLire(base, pere, p)) return false;
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero());
  if (facade == nullptr) return false;
  const std::vector<std::uint32_t> fils = TCours::GetCoursFils(base, pere);
  if (texte.size() < fils.size()) return false;
  TTransactionGardee transaction(zok->DebuterTransaction(false));
  bool refuse = false;
  for (std::size_t i = 0; i < fils.size() && !refuse; ++i) {
    TypeCours c;
    if (!dispositionsLire(base, fils[i], c)) continue;
    const std::uint32_t code = texte[i] >= 65 ? std::uint32_t{texte[i]} - 65 : 0;
    std::uint8_t periode = c.Periode;
    if (p.Periode == PS_SemaineAB && c.Periode != PS_SemaineAB) periode = code % 2 != 0 ? PS_SemaineB : PS_SemaineA;
    refuse = TEmploiDuTemps::EstRefuse(
        PoserCoursFils(*facade, fils[i], code / 2, periode, 0, OPB_FilsVolatiles, p.DomainePotentiel));
  }
  if (refuse) {
    transaction.Annuler();
    return false;
  }
  if (TErreur* erreur = transaction.Valider()) {
    Liberer(erreur);
    return false;
  }
  return true;
}

void ReposerCoursFilsVolatils(TEvaluationCours& evaluation, std::uint32_t pere, std::uint8_t periode,
                              std::uint32_t place, TMotSemaines semaines) {
  TNetBase* base = evaluation.Base();
  TPositionGardee position(TCours::Table(base));
  TypeCours p;
  if (!dispositionsLire(base, pere, p) || p.Parente != PC_CoursPere) return;
  TContexteMoteur& moteur = evaluation.Moteur();
  if (moteur.MeilleuresDispositions.Pere != pere || EstAReclasser(moteur, pere)) {
    TypeEvaluationCours r;
    evaluation.EvaluerCoursAvecRecherche(pere, semaines, r);
  }
  const std::u16string texte = LireMeilleureDisposition(moteur.MeilleuresDispositions, place, periode);
  if (!texte.empty()) (void)AppliquerDisposition(base, pere, texte);
}

// The course orders' question, answered by the estimate.
bool TServicesMoteurBase::TropArrangementsFils(std::uint32_t pere, std::uint32_t& nombre) {
  nombre = 0;
  TNetBase* base = BaseMoteur();
  TContexteEvaluation* e = base != nullptr && base->Contexte() != nullptr
                               ? ContexteEvaluation(*base->Contexte(), base->GetNumero())
                               : nullptr;
  if (e == nullptr) return false;
  nombre = NombreDispositions(base, e->Source(), pere);
  return nombre > LimiteDispositions;
}

// ---------------------------------------------------------------------------
// The courses to reclassify

void ViderCoursAReclasser(TContexteMoteur& moteur) { moteur.CoursAReclasser.clear(); }

void AjouterCoursAReclasser(TNetBase* base, TContexteMoteur& moteur, std::uint32_t cours) {
  TypeCours c;
  if (!dispositionsLire(base, cours, c)) return;
  if (c.Parente == PC_CoursFils) {
    cours = c.CoursPere;
    if (!dispositionsLire(base, cours, c)) return;
  }
  if (c.StatutCours != SC_EnseignementNormal) return;
  std::vector<std::uint32_t>& v = moteur.CoursAReclasser;
  const auto it = std::lower_bound(v.begin(), v.end(), cours);
  if (it == v.end() || *it != cours) v.insert(it, cours);
}

void AjouterCoursCourantAReclasser(TNetBase* base, TContexteMoteur& moteur) {
  if (const std::uint32_t cours = TCours::Courant(base); cours != 0) AjouterCoursAReclasser(base, moteur, cours);
}

bool EstAReclasser(const TContexteMoteur& moteur, std::uint32_t cours) {
  return std::binary_search(moteur.CoursAReclasser.begin(), moteur.CoursAReclasser.end(), cours);
}

void AjouterCoursDesRessourcesLieesDeAReclasser(TEvaluationCours& evaluation, std::uint8_t genre,
                                                std::uint32_t ressource, TMotSemaines semaines) {
  TContexteEvaluation* e = evaluation.Evaluation();
  if (e == nullptr) return;
  ISourceCours& source = e->Source();
  std::vector<std::uint32_t> cours;
  ParcourirRessourcesLiees(source, genre, ressource, LiensGroupes | LiensGroupeDeSalles, [&](const TRessourceLiee& l) {
    if (l.Genre >= NombreGenresMoteur) return false;
    for (std::uint32_t rel : source.RelationsDeRessource(l.Genre, l.Numero)) {
      TRelationMoteur r;
      if (source.LireRelation(rel, r) && (r.Domaine & semaines) != 0) cours.push_back(r.Cours);
    }
    return false;
  });
  for (std::uint32_t c : cours) AjouterCoursAReclasser(evaluation.Base(), evaluation.Moteur(), c);
}

void AjouterCoursDesRessourcesLieesAReclasser(TEvaluationCours& evaluation, std::uint8_t genre, TMotSemaines semaines) {
  TContexteEvaluation* e = evaluation.Evaluation();
  if (e == nullptr || e->Services().Contraintes == nullptr || genre >= NombreGenresMoteur) return;
  if (const std::uint32_t ressource = e->Services().Contraintes->NumeroCourant(genre); ressource != 0)
    AjouterCoursDesRessourcesLieesDeAReclasser(evaluation, genre, ressource, semaines);
}

void ReclasserCours(TEvaluationCours& evaluation, std::uint32_t cours) {
  TNetBase* base = evaluation.Base();
  TypeCours c;
  if (!dispositionsLire(base, cours, c)) return;
  const TMotSemaines annee = MotDe(TCours::GetSemainesDeLAnnee(base, cours));
  const bool volatile_ = c.Parente == PC_CoursPere && c.CoursFilsVolatiles != 0;
  const auto marquer = [&](std::uint8_t valeur) {
    TypeCours a;
    if (!dispositionsLire(base, cours, a)) return;
    a.CoursFilsVolatiles = valeur;
    (void)TypeQo::Modifier(TCours::Table(base)->Curseur(), cours, &a);
  };
  if (volatile_) marquer(0);
  TypeEvaluationCours r;
  evaluation.EvaluerCoursAvecRecherche(cours, annee, r);
  if (volatile_) marquer(c.CoursFilsVolatiles);
}

}  // namespace brevanor
