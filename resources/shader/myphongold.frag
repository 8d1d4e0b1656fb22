#version 150 core

// Two-sided Phong: a fragment seen from the back of its triangle is lit with
// the reversed normal, so faces wound either way look alike.

in vec3 worldPosition;
in vec3 worldNormal;

out vec4 fragColor;

uniform vec3 ka;
uniform vec3 kd;
uniform vec3 ks;
uniform float shininess;
uniform vec3 eyePosition;

const int MAX_LIGHTS = 8;
const int TYPE_POINT = 0;
const int TYPE_DIRECTIONAL = 1;
const int TYPE_SPOT = 2;
struct Light {
    int type;
    vec3 position;
    vec3 color;
    float intensity;
    vec3 direction;
    float constantAttenuation;
    float linearAttenuation;
    float quadraticAttenuation;
    float cutOffAngle;
};
uniform Light lights[MAX_LIGHTS];
uniform int lightCount;

void main()
{
    vec3 n = normalize(gl_FrontFacing ? worldNormal : -worldNormal);
    vec3 v = normalize(eyePosition - worldPosition);
    vec3 diffuseSum = vec3(0.0);
    vec3 specularSum = vec3(0.0);
    for (int i = 0; i < lightCount && i < MAX_LIGHTS; ++i) {
        vec3 s;
        float att = 1.0;
        if (lights[i].type != TYPE_DIRECTIONAL) {
            s = lights[i].position - worldPosition;
            float d = length(s);
            s = normalize(s);
            float c = lights[i].constantAttenuation;
            float l = lights[i].linearAttenuation;
            float q = lights[i].quadraticAttenuation;
            if (c != 0.0 || l != 0.0 || q != 0.0)
                att = 1.0 / (c + l * d + q * d * d);
            if (lights[i].type == TYPE_SPOT
                && degrees(acos(dot(-s, normalize(lights[i].direction)))) > lights[i].cutOffAngle)
                att = 0.0;
        } else {
            s = normalize(-lights[i].direction);
        }
        float diffuse = max(dot(s, n), 0.0);
        float specular = 0.0;
        if (diffuse > 0.0 && shininess > 0.0) {
            vec3 r = reflect(-s, n);
            specular = (shininess + 2.0) / 2.0 * pow(max(dot(r, v), 0.0), shininess);
        }
        diffuseSum += att * lights[i].intensity * diffuse * lights[i].color;
        specularSum += att * lights[i].intensity * specular * lights[i].color;
    }
    fragColor = vec4(ka + kd * diffuseSum + ks * specularSum, 1.0);
}
