// The consent panel: whether the game's ads may be personalised, the two
// answers, and the privacy policy page.
#include "content/kit.h"
#include "content/menu.h"
#include "shop/gdpr.h"

namespace fr {

namespace {

// Each table lists the same nine languages in the same order, so an answer always matches the
// language of its question.
const kit::Texts kTitle = {"Your privacy",   "Ваша конфиденциальность", "Twoja prywatność",
                           "您的隐私",       "Ihre Privatsphäre",       "Votre vie privée",
                           "La tua privacy", "Tu privacidad",           "Sua privacidade"};
const kit::Texts kQuestion = {
    "The game shows ads to pay for itself. May they be chosen for you from how you use it?",
    "Игра показывает рекламу. Можно подбирать её для вас по тому, как вы играете?",
    "Gra wyświetla reklamy. Czy mogą być dobierane dla Ciebie na podstawie tego, jak grasz?",
    "本游戏通过广告维持运营。是否允许根据您的使用情况为您挑选广告？",
    "Das Spiel zeigt Werbung. Darf sie danach ausgewählt werden, wie Sie spielen?",
    "Le jeu affiche des publicités. Peuvent-elles être choisies selon votre façon de jouer ?",
    "Il gioco mostra pubblicità. Possono essere scelte in base a come giochi?",
    "El juego muestra anuncios. ¿Pueden elegirse según cómo juegas?",
    "O jogo mostra anúncios. Eles podem ser escolhidos de acordo com o seu uso?",
};
const kit::Texts kYes = {"Yes, for me",   "Да, для меня", "Tak, dla mnie", "可以",         "Ja, für mich",
                         "Oui, pour moi", "Sì, per me",   "Sí, para mí",   "Sim, para mim"};
const kit::Texts kNo = {"No, any ads",   "Нет, любые",      "Nie, dowolne",
                        "不，随机广告",  "Nein, beliebige", "Non, au hasard",
                        "No, qualsiasi", "No, cualquiera",  "Não, quaisquer"};
const kit::Texts kPolicy = {"Privacy policy",
                            "Политика конфиденциальности",
                            "Polityka prywatności",
                            "隐私政策",
                            "Datenschutzerklärung",
                            "Politique de confidentialité",
                            "Informativa sulla privacy",
                            "Política de privacidad",
                            "Política de privacidade"};

}  // namespace

Object& BuildConsentPanel(Object& canvas, gdpr& consent) {
  // The shade covers the whole design area and is the parent of everything else here, so hiding it
  // hides the panel in one step.
  Object& shade =
      kit::Panel(canvas, menu::kConsent, {0.01f, 0.01f, 0.02f, 0.8f}, {0, 0}, {kDesignWidth, kDesignHeight});
  // This button has no action: it takes the taps that miss the answers, so that they neither reach
  // the menu underneath nor close the panel without a choice.
  shade.Add<Button>();
  kit::Sprite(shade, "Plate", "ui_panel", {0, 0}, {860, 460});
  kit::Label(shade, "Title", kTitle, {0, 170}, {700, 60}, 40, kit::kAmber);
  kit::Label(shade, "Question", kQuestion, {0, 60}, {740, 130}, 30, kit::kInk);
  // The buttons hold a reference they can test instead of a plain one, because they may outlive
  // the consent component; a tap after that does nothing.
  Ref<gdpr> self = consent.ref(&consent);
  // The first answer (0) lets the ads be personalised; any other keeps them
  // general.
  kit::TextButton(shade, "Yes", kYes, {-200, -70}, {330, 90}, [self] {
    if (self) self->closeGDPR(0);
  });
  kit::TextButton(shade, "No", kNo, {200, -70}, {330, 90}, [self] {
    if (self) self->closeGDPR(1);
  });
  // Reading the policy is not an answer: it calls read() and leaves the choice open. The button
  // spans y -210 to -140, inside the plate's lower edge at -230 and clear of the answers, which
  // end at -115.
  Object& policy = kit::Sprite(shade, "Policy", "ui_button", {0, -175}, {420, 70}, 40);
  policy.Add<Button>().onClick.push_back([self] {
    if (self) self->read();
  });
  kit::Label(policy, "Label", kPolicy, {0, 0}, {380, 48}, 26, {0.7f, 0.8f, 1, 1});
  shade.SetActive(false);
  // Handing over the hidden panel is what lets the consent component show it, so this function has
  // to run before the question is to be asked.
  consent.gdprUI = shade.ref();
  return shade;
}

}  // namespace fr
